#include "tools/bake/jobs/Job.hpp"

namespace bake {}
