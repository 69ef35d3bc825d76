// With HAF_NO_GL_EXTENSIONS set, this program sees a GL that lists no extensions. The driver's own override will not
// do: it refuses to give up BGRA.

#include "platform/core/Environment.hpp"

#include <GLES3/gl3.h>
#include <dlfcn.h>

extern "C" const GLubyte* glGetString(GLenum name) {
    if (name == GL_EXTENSIONS && !platform::environmentValue("HAF_NO_GL_EXTENSIONS").empty()) {
        return reinterpret_cast<const GLubyte*>("");
    }
    static const auto real = reinterpret_cast<decltype(&glGetString)>(dlsym(RTLD_NEXT, "glGetString"));
    return real(name);
}
