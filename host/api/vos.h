/* Host operating-system layer: the error print, the function-stack trace and string compares.
 * Files, folders and dates live in vos_file.h. */
#ifndef PELLARIN_HOST_VOS_H
#define PELLARIN_HOST_VOS_H

#include <stdint.h>

#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- error print ------------------------------------------------------------------------- */

/* One error print: a code, a caption and up to three lines (NULL lines are left empty). */
typedef struct VosT_Error_Record {
    int32_t code;
    char caption[256];
    char lines[3][512];
} VosT_Error_Record;

/* Prints the error to stderr and keeps it for inspection. Lines may be NULL. */
PRG_API void Vos_Error_Print(int32_t code, const char *caption, const char *line1, const char *line2, const char *line3);
/* Number of error prints kept since the last clear. */
PRG_API int32_t Vos_Error_Records_Count(void);
/* The i-th kept error print, or NULL. */
PRG_API const VosT_Error_Record *Vos_Error_Records_Get(int32_t i);
PRG_API void Vos_Error_Records_Clear(void);
/* With quiet 1 error prints are kept but not written to stderr (tests). */
PRG_API void Vos_Error_Print_Quiet_Set(int32_t quiet);

/* ---- function-stack trace ---------------------------------------------------------------- */

/* The static record a function registers on entry: its signature and its current line. */
typedef struct VosT_Fstack_Local_Info {
    const char *signature;
    int32_t line;
} VosT_Fstack_Local_Info;

/* Pushes a frame; frames beyond the trace depth are counted but not kept. */
PRG_API void Vos_Fstack_Push(VosT_Fstack_Local_Info *info);
PRG_API void Vos_Fstack_Pop(void);
/* Current depth of the trace. */
PRG_API int32_t Vos_Fstack_Depth(void);
/* The signature of the frame `i` levels below the top (0 = innermost), or NULL. */
PRG_API const char *Vos_Fstack_Frame_Get(int32_t i);

/* ---- string compares --------------------------------------------------------------------- */

/* 1 when the texts are equal byte for byte (NULL equals only NULL). */
PRG_API VosT_Boolean Vos_String_Equal(const char *a, const char *b);
/* 1 when the texts are equal ignoring ASCII case. */
PRG_API VosT_Boolean Vos_String_Case_Insens_Equal(const char *a, const char *b);

#ifdef __cplusplus
}

/* Registers the enclosing function in the function-stack trace for the scope's lifetime. */
class vos_fstack_frame {
public:
    explicit vos_fstack_frame(VosT_Fstack_Local_Info *info) noexcept { Vos_Fstack_Push(info); }
    ~vos_fstack_frame() { Vos_Fstack_Pop(); }
    vos_fstack_frame(const vos_fstack_frame &) = delete;
    vos_fstack_frame &operator=(const vos_fstack_frame &) = delete;
};

#define VOS_FSTACK_CONCAT2(a, b) a##b
#define VOS_FSTACK_CONCAT(a, b) VOS_FSTACK_CONCAT2(a, b)
/* FIN(signature): enter the trace with a static record naming this function. */
#define FIN(sig)                                                                                                                 \
    static VosT_Fstack_Local_Info VOS_FSTACK_CONCAT(fstack_info_, __LINE__) = {sig, __LINE__};                                   \
    vos_fstack_frame VOS_FSTACK_CONCAT(fstack_frame_, __LINE__)(&VOS_FSTACK_CONCAT(fstack_info_, __LINE__))
#endif

#endif
