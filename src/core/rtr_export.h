/* The export mark of the module's plugin- and host-facing functions: C linkage is given by
 * the extern "C" block of each public header; RTR_API makes the name visible outside the
 * module, where everything else is hidden. */
#ifndef PELLARIN_RTR_EXPORT_H
#define PELLARIN_RTR_EXPORT_H
#define RTR_API __attribute__((visibility("default")))
#endif
