#pragma once
// The frame row that the semen analysis and sperm count windows share: Enter in the sample number
// moves on (the check runs as the box is left, then the submitted time), Enter moves on in the
// method box, the window's result controls and five of the entry pickers, the two entry-time
// reminders, the apostrophe filter, every picker pair shown.
#include "entry/modMain.h"
#include "forms/common/ResultForm.h"

inline constexpr int kSemenFramePairs =
    modMain::edReported | modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;

inline ResultTemplate SemenFrame(const DriverVariant& variant, EnterMove results)
{
    return {.family = ButtonFamily::First,
            .variant = variant,
            .sampleNumber = {.box = "txtAccNum",
                             .message = kSampleNumberMessage,
                             .nextPicker = "dtSubmittedTime",
                             .enter = SampleEnter::Tab},
            .enterMovesOn = {{"TxtMethod"}, results},
            .pickersEnter = PickerEnter::Listed,
            .enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtLRATime", "dtFinishedDate", "dtFinishedTime"},
            .pickerChecks = PickerChecks::AgainstReport,
            .releaseConnSettings = true,
            .header = {.pairs = kSemenFramePairs}};
}
