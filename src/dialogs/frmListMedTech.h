#pragma once
// The medical-technologist picker: lists the technologists whose last name begins with the
// search text and hands back the one chosen (double-click or Enter on the grid). One object for
// the life of the component (SharedDialogs.h): each showing makes the window anew and searches
// SearchText; the result properties keep the last choice of any showing, and Chosen tells
// whether this showing made one ("&Cancel" and the close box choose nothing).
#include "platform/forms/Form.h"

#include <memory>

namespace Ui { class frmListMedTech; }

class frmListMedTech : public qm::forms::Form {
    Q_OBJECT
    Q_PROPERTY(QString SearchText READ SearchText WRITE setSearchText)
    Q_PROPERTY(QString MedTech READ MedTech)
    Q_PROPERTY(QString MedTechID READ MedTechID)
    Q_PROPERTY(QString MedTechLicense READ MedTechLicense)

public:
    frmListMedTech();
    ~frmListMedTech() override;

    QString SearchText() const { return m_searchText; }
    void setSearchText(const QString& text) { m_searchText = text; }
    // "LastName, FirstName MiddleName" of the last chosen row.
    QString MedTech() const { return m_medTech; }
    QString MedTechID() const { return m_medTechID; }
    QString MedTechLicense() const { return m_medTechLicense; }
    // A row was chosen in the latest showing.
    bool Chosen() const { return m_chosen; }

protected:
    void SetupUi() override;
    void Form_Load() override;

private:
    void Load_MedTechList(const QString& text);
    void Choose();

    std::unique_ptr<Ui::frmListMedTech> ui;
    QString m_searchText;
    QString m_medTech;
    QString m_medTechID;
    QString m_medTechLicense;
    bool m_chosen = false;
};
