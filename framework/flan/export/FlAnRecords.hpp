#pragma once

/// A clip's records as AMF3 values.

#include "framework/flan/data/FlAnClip.hpp"
#include "platform/amf/Value.hpp"

namespace com::pellbrook::flan::exporter {

void registerRecordAliases();

[[nodiscard]] amf::Value clipToAmf(const FlAnClip& clip);

/// Members are matched by name, and absent ones keep their defaults. The clip is not yet checked for defects.
[[nodiscard]] Result<FlAnClip> clipFromAmf(const amf::Value& value);

} // namespace com::pellbrook::flan::exporter
