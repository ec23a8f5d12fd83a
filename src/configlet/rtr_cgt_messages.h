/* The user-visible texts of the configlet dialogs, their files and their automation runs, in one
 * place so that their wording cannot drift. Formats take their arguments in the order their
 * comment gives. */
#ifndef PELLARIN_RTR_CGT_MESSAGES_H
#define PELLARIN_RTR_CGT_MESSAGES_H

/* ---- configlet files ---------------------------------------------------------------------- */

#define RTRC_CGT_EMPTY_WARNING "The configlet file is not saved because it is empty."
#define RTRC_CGT_CANNOT_CREATE "The configlet file cannot be created:"
#define RTRC_CGT_CANNOT_SAVE "The configlet file cannot be saved:"
/* Ends in a colon because the configlet's path is passed as the next text of the same message,
   with RTRC_CGT_LEFT_OUT after it. */
#define RTRC_CGT_CANNOT_COPY "The configlet file cannot be copied into the project's configuration folder:"
/* "It" is the configlet named in the text before, so this sentence makes sense only after a
   message that shows the file's path. */
#define RTRC_CGT_LEFT_OUT "It is left out of the import."

/* ---- the one-device dialog ---------------------------------------------------------------- */

/* node label */
#define RTRC_CGT_MSG_NO_BASE_CONFIG_1 "Device Configuration Import : No configuration file is recorded for the device "
/* Follows the node label directly, hence the semicolon at its start with no space before it. With
   the label R1 the two parts read "... for the device R1; its configuration cannot take
   configlets." */
#define RTRC_CGT_MSG_NO_BASE_CONFIG_2 "; its configuration cannot take configlets."
/* recorded file, node label */
#define RTRC_CGT_MSG_BASE_CONFIG_GONE_1 "Device Configuration Import : The configuration file "
/* The spaces at both ends separate the file name placed before this piece from the node label
   placed after it; trimming them would run the words together. */
#define RTRC_CGT_MSG_BASE_CONFIG_GONE_2 " recorded for the device "
#define RTRC_CGT_MSG_BASE_CONFIG_GONE_3                                                                                          \
    " is found neither as a stored copy nor at its recorded path; its configuration cannot take configlets."
#define RTRC_CGT_MSG_SAME_AS_SAVED "This configlet file is not saved as this is same as current saved configlet file."
/* file name; then the second line */
#define RTRC_CGT_MSG_SAVED_FMT "The configlet file: %s is saved"
#define RTRC_CGT_MSG_SAVED_WHERE "in the project configurations file folder."
/* host name */
#define RTRC_CGT_TITLE_DEVICE_FMT "Import configlet for device: %s"
#define RTRC_CGT_CHOOSE_FILE "Select Cisco Configlet File"
#define RTRC_CGT_MSG_SUMMARY_CAPTION "Configlet Import Summary"
#define RTRC_CGT_MSG_APPLIED "The configlet file is applied to the device."
#define RTRC_CGT_MSG_NOT_APPLIED "The configlet file is not applied to the device: none of its statements was read."
#define RTRC_CGT_MSG_SEE_LOG "Please check the Import Log for details on the import."
#define RTRC_CGT_MSG_NOT_CREATED "The configlet file is not imported because it was not created."

/* ---- the network dialog ------------------------------------------------------------------- */

#define RTRC_CGTG_TITLE "Apply Configlets"
#define RTRC_CGTG_PROGRESS_SCAN "Scanning the network for Cisco devices..."
#define RTRC_CGTG_PROGRESS_LOAD "Loading the files..."
#define RTRC_CGTG_MSG_NO_DEVICE_CAPTION "Unable to Import Topology"
/* The space that ends the first half is needed: adjacent literals are joined exactly as they
   stand, and without it the text would read "whichhas". The same holds for the other texts split
   this way. */
#define RTRC_CGTG_MSG_NO_DEVICE_1                                                                                                \
    "The topology cannot be imported from configlets because there is no device in the network which "                           \
    "has configuration file associated with it."
#define RTRC_CGTG_MSG_NO_DEVICE_2                                                                                                \
    "Only those devices which have configuration file associated with them can be re-imported via "                              \
    "configlet import."
#define RTRC_CGTG_MSG_NO_DEVICE_3 "Make sure that there is at least one such device and try this operation again."
#define RTRC_CGTG_CHOOSE_DIR "Select Cisco Configlet Files Directory"
#define RTRC_CGTG_CHOOSE_NEW "Save New Configlet File"
/* file path */
#define RTRC_CGTG_ASK_OVERWRITE_FMT "The file: %s already exists. Would you like to overwrite it?"
#define RTRC_CGTG_ASK_REMOVE                                                                                                     \
    "This operation will remove the selected configlet file(s) / directory(s) from the list of "                                 \
    "available configlets."

/* ---- applying configlets: summary lines, mapping files ------------------------------------ */

#define RTRC_CGTG_SUMMARY_HEAD "Summary of configlets applied to the devices:"
/* Same wording as RTRC_CGTG_SUMMARY_HEAD, with line breaks in front to set it off from earlier log
   text. A change of wording has to be made in both. */
#define RTRC_CGTG_SUMMARY_LOG_HEAD "\n\nSummary of configlets applied to the devices:"
#define RTRC_CGTG_SUMMARY_RULE "---------------------------------------------"
/* row number, host name */
#define RTRC_CGTG_SUMMARY_DEVICE_FMT "\n%d. %s"
/* Brings a line break at each end, where the dialog's form has one only in front. Device 2 with
   the host name R2 gives "Hostname 2: R2" on a line of its own, and the text after it starts on a
   new line. */
#define RTRC_CGTG_SUMMARY_LOG_DEVICE_FMT "\nHostname %d: %s\n"
#define RTRC_CGTG_SUMMARY_LOG_FILES "  Configlet files applied (in order)"
/* Has the indent and dashes of the file lines, so that it reads as an entry beneath the device. */
#define RTRC_CGTG_SUMMARY_REMOVED "  -- Configlets removed"
/* configlet path */
#define RTRC_CGTG_SUMMARY_FILE_FMT "  -- %s"
/* configlet path */
#define RTRC_CGTG_SUMMARY_NOT_APPLIED_FMT "  -- %s: not applied, none of its statements was read"
/* The sentence runs on into the next text. Both are passed as two texts of one warning when
   rgc_cgt_do_configlet_import returns 0. */
#define RTRC_CGTG_MSG_NOTHING_DONE_1 "This operation did not do anything because"
#define RTRC_CGTG_MSG_NOTHING_DONE_2 "there was no change in the association between the configlets and the devices."
/* The file name that follows is the base name given to the export, not a full path. */
#define RTRC_CGTG_MSG_MAPPING_NOT_WRITTEN "The configlet mapping file cannot be written:"
#define RTRC_CGTG_CHOOSE_MAPPING "Select Configlet Mapping File"
/* First text of the confirmation after a mapping file is read; one of the result texts below is
   its second. */
#define RTRC_CGTG_MSG_MAPPING_LOADED "Mapping file loaded"
/* Passed to snprintf as the format itself, without arguments, so a percent sign added here would
   have to be doubled. */
#define RTRC_CGTG_MAPPING_NONE "No mappings were found in the file."
/* total */
#define RTRC_CGTG_MAPPING_NONE_VALID_FMT "No valid mappings (out of %d) were found. None applied."
/* applied, total */
#define RTRC_CGTG_MAPPING_ONE_OF_ONE_FMT "%d out of %d mapping was successfully applied."
/* total */
#define RTRC_CGTG_MAPPING_ALL_FMT "All %d mappings were successfully applied."
/* applied, total */
#define RTRC_CGTG_MAPPING_ONE_FMT "%d out of %d mappings was successfully applied."
/* Used when at least two but not all were applied, as in "3 out of 5 mappings were successfully
   applied." */
#define RTRC_CGTG_MAPPING_SOME_FMT "%d out of %d mappings were successfully applied."

/* ---- automation --------------------------------------------------------------------------- */

#define RTRC_CGT_PROGRESS_SCAN "Scanning the network for configlet application..."
#define RTRC_CGT_LOG_NO_HOSTS_HEADING "No Host Information"
#define RTRC_CGT_LOG_NO_HOSTS "No host information provided, this is needed to map the configlet files."

#endif
