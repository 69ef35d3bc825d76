#pragma once

/// Every test begins in a process as it was at launch. The test programs' `main` (main.cpp) calls `resetToLaunch`
/// before each test, so a test passes alike when its program runs whole, shuffled or one test at a time.
///
/// A static that a module of platform, framework or game keeps for the whole run belongs in `resetToLaunch`:
/// a public one by its name, a hidden one through its module's own reset.

namespace test {

/// Notes the launch values of the public statics. Call it once, before the first test.
void rememberLaunch();

/// Waits for the workers, then puts every process-wide static back as `rememberLaunch` found it.
void resetToLaunch();

} // namespace test
