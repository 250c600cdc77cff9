#pragma once
// The doctor search: lists the doctors (or the pathologists only) whose last name begins with
// the search text and hands back the one selected ("&Select", double-click or Enter on the grid).
// One object for the life of the component (SharedDialogs.h): each showing makes the window anew
// and searches SearchText; ResultCode and ResultText keep the last choice of any showing, and
// Chosen tells whether this showing made one (the close box chooses nothing).
#include "platform/forms/Form.h"

#include <memory>

namespace Ui { class frmSearchPatho; }

class frmSearchPatho : public qm::forms::Form {
    Q_OBJECT
    Q_PROPERTY(QString SearchText READ SearchText WRITE setSearchText)
    Q_PROPERTY(bool IsPathologist READ IsPathologist WRITE setIsPathologist)
    Q_PROPERTY(QString ResultText READ ResultText)
    Q_PROPERTY(QString ResultCode READ ResultCode)

public:
    frmSearchPatho();
    ~frmSearchPatho() override;

    QString SearchText() const { return m_searchText; }
    void setSearchText(const QString& text) { m_searchText = text; }
    bool IsPathologist() const { return m_isPathologist; }
    void setIsPathologist(bool on) { m_isPathologist = on; }
    // "PF: LastName, FirstName MiddleName" of the last chosen row.
    QString ResultText() const { return m_resultText; }
    // The doctor code of the last chosen row, as listed.
    QString ResultCode() const { return m_resultCode; }
    bool Chosen() const { return m_chosen; }

protected:
    void SetupUi() override;
    void Form_Load() override;

private:
    void Search_Doctors(const QString& text);
    void Format_ResultsGrid();
    void Select();

    std::unique_ptr<Ui::frmSearchPatho> ui;
    QString m_searchText;
    bool m_isPathologist = false;
    QString m_resultText;
    QString m_resultCode;
    bool m_chosen = false;
};
