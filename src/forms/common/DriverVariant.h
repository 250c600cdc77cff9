#pragma once
// How a result window's Save_And_Print goes: which button family it belongs to, and what its
// driver does around the signatories dialog. A window picks one named row (ResultTemplate.h):
//
//   ResultTemplate{.family = ButtonFamily::First, .variant = DriverVariants::G, ...}

enum class ButtonFamily {
    First,  // Verify and Print set the dialog's Verify before the save
    Second, // they do not (only variant D's driver sets it)
};

struct DriverVariant {
    enum class Paper {
        Leave,            // ShowPaperSizeOption as the last caller left it
        Show,             // True
        Hide,             // False
        ShowUnlessVerify, // True when the save is not a verifying one
    };
    bool showDialog = true;
    bool hideVerifierUnlessVerify = false;
    bool hideVerifierAlways = false;
    bool hideMedTechAlways = false;
    Paper paper = Paper::Leave;
    bool offerNewFormat = false;     // optPaperSize(2) made visible
    bool verifyOnVerify = false;     // the driver itself sets the dialog's Verify on a verifying save
    bool printWhenCancelled = false; // print also after the dialog's Cancel
    bool saveAfterDialog = false;    // the save step builds; the statements are written after the dialog
    const char* pathologistBox = nullptr; // the window's box whose text presets the pathologist
};

namespace DriverVariants {
using P = DriverVariant::Paper;
// frmGramStain, frmNormalRange, frmANAPanel, frmExecutive, frmPanel, frmERAPRA, frmCerb, frmMicrobiology, frmAfb
inline constexpr DriverVariant A{.printWhenCancelled = true};
// frmUrineWright: no dialog at all
inline constexpr DriverVariant A2{.showDialog = false, .printWhenCancelled = true};
// frmAPTT, frmCrossmatching, frmStool, frmABG, frmBodyFluid, frmStone, frmFecalysis, frmSemenAnalysis
inline constexpr DriverVariant B{.hideVerifierUnlessVerify = true};
// frmSpermCount
inline constexpr DriverVariant B1{};
// frmMyCustom
inline constexpr DriverVariant B1_PaperSize{.paper = P::Show};
// frmNVExams
inline constexpr DriverVariant B2{.hideVerifierUnlessVerify = true, .paper = P::ShowUnlessVerify};
// frmCytology, frmWithInterpretation, frmPapsmear
inline constexpr DriverVariant C{.hideVerifierAlways = true, .hideMedTechAlways = true, .paper = P::Show};
// frmUrinalysis
inline constexpr DriverVariant D{.hideVerifierUnlessVerify = true, .paper = P::Show, .offerNewFormat = true,
                                 .verifyOnVerify = true, .printWhenCancelled = true};
// frmHistopath
inline constexpr DriverVariant E{.paper = P::Hide, .pathologistBox = "txtDoctorName"};
// frmCS
inline constexpr DriverVariant F{.hideVerifierUnlessVerify = true, .paper = P::Show};
// frmWithNormalValues, frmWithCutOff (window settings of their own through Signatories_Settings)
inline constexpr DriverVariant G = F;
// frmSpecificFormat
inline constexpr DriverVariant H{.hideVerifierUnlessVerify = true, .saveAfterDialog = true};
} // namespace DriverVariants
