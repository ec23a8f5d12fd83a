/* A support module of the import: the host loads it by name before the vendor plugins.
 * It carries only its own name, so a loaded module can be told apart from another. */
#define SUPPORT_EXPORT __attribute__((visibility("default")))

extern "C" SUPPORT_EXPORT const char *pellarin_support_module_name(void) { return PELLARIN_SUPPORT_MODULE_NAME; }
