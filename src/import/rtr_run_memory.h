/* The process's memory between the phases of a run, for benchmarks. */
#ifndef PELLARIN_RTR_RUN_MEMORY_H
#define PELLARIN_RTR_RUN_MEMORY_H

/* With PELLARIN_TIMINGS set, prints the process's memory after `phase` on stderr: resident now
 * and at most so far, and the heap in use and mapped (all arenas). Nothing otherwise. */
void rtr_run_memory_note(const char *phase) noexcept;

/* Gives the heap's free pages back to the system between two phases of a run: the pre-parse pass
 * and parsing free what the parse threads built, link inference its tables, and that memory lies
 * in pieces between live blocks which the next phase, making other sizes, does not reuse. */
void rtr_run_heap_release() noexcept;

#endif
