#pragma once
// The estrogen and progesterone receptor scores: for each receptor the percentage of stained
// tumour cells gives the extent score, the intensity score its word, and both their total; the
// final status is the pathologist's own choice.
#include "forms/pathology/ImmunohistoForm.h"

#include <memory>

namespace Ui { class frmERAPRA; }

class frmERAPRA : public ImmunohistoForm {
    Q_OBJECT

public:
    frmERAPRA();
    ~frmERAPRA() override;

    Q_INVOKABLE void Print_Result() override;

    // The extent score of a typed percentage: "1" to "5" by its band, empty for an empty or
    // blank text, and `current` for any other text ("NO STAINING"). A number between two bands
    // takes the upper one; one above 100 has no score.
    static QString Extent_Score(const QString& percentage, const QString& current);
    // "WEAK", "MODERATE", "STRONG" for "1" to "3", otherwise empty.
    static QString Intensity_Word(const QString& score);

protected:
    void SetupUi() override;
    void Show_Results(const Results& stored) override;
    Results Entered_Results() override;

private:
    void txtResult_Change();
    // One receptor row: the extent score's percentage, the intensity word and the total.
    void Row_Change(int row);

    std::unique_ptr<Ui::frmERAPRA> m_ui;
};
