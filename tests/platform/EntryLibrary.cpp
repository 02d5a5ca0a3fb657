// A library with one exported entry, for the library-loading tests.
extern "C" {
__attribute__((visibility("default"))) int kv_test_entry_calls = 0;
__attribute__((visibility("default"))) void TestEntry() { ++kv_test_entry_calls; }
}
