// A library in the catalogue's place that exports no entry.
extern "C" __attribute__((visibility("default"))) int kv_not_the_catalogue_entry() { return 0; }
