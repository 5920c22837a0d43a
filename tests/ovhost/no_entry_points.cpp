// A shared library that is no plug-in: it is named like one but exports none of the entry points.
extern "C" int NoEntryPoints_Answer() noexcept { return 42; }
