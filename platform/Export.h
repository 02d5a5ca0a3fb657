#pragma once
// The platform is one shared library per process, so that the quit state, the
// modal loops and the test answerers are the same for every model library the
// host loads. Its interface is exported; everything else stays hidden.
#define KV_PLATFORM_API __attribute__((visibility("default")))
