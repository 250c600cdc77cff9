#pragma once
// Stand-in for the product family's exam search component, created by its ProgID
// "Ulmastry.clslabexams". showSearchForm shows a modal search window over the laboratory's
// exams, specimens, companies, reagents, doctors, ages, codes and interpretations and returns the
// picked item: an object whose properties the callers read (LabExam, Specimen, Company,
// ExamSpecimen, Description, Reagent, Age, code, Interpretation, DoctorID, Doctor, ...). When the
// user picks nothing, the item's properties are empty texts. The component owns the item; it
// stays valid until the next search or until the component is released.
#include <QObject>
#include <QString>
#include <memory>

namespace qm::data { class Connection; }

namespace qm::family {

class clslabexams : public QObject {
    Q_OBJECT
public:
    explicit clslabexams(QObject* parent = nullptr);
    ~clslabexams() override;

    // The connection the searches read from (the component's own).
    void setConnection(std::shared_ptr<qm::data::Connection> connection);

    Q_INVOKABLE QObject* showSearchForm(int SearchType, const QString& Key1 = QString(),
                                        const QString& Key2 = QString(),
                                        const QString& Key3 = QString());

private:
    std::shared_ptr<qm::data::Connection> m_connection;
    std::unique_ptr<QObject> m_item;
};

} // namespace qm::family
