/*
 * Answers a search with one item whose properties carry the picked values, taken from a direct
 * doctor lookup or from a modal window. Both routes build the item with makeItem, and m_item owns
 * it. A connection must be set before the first search.
 */
#include "platform/family/clslabexams.h"

#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/family/LabSearch.h"
#include "platform/family/frmLabSearch.h"
#include "platform/runtime/RuntimeError.h"

namespace qm::family {

namespace {
const com::Registration registration(QStringLiteral("Ulmastry.clslabexams"),
                                     [] { return std::make_unique<clslabexams>(); });

// Every property of the search type, with the picked values or all empty.
std::unique_ptr<QObject> makeItem(const SearchDefinition& def, const QStringList& values)
{
    auto item = std::make_unique<QObject>();
    item->setObjectName(QStringLiteral("LabSearchItem"));
    const QStringList names = def.properties();
    // Values match properties by position. With three properties and one value, the second and
    // third become empty texts, so a caller can read each of them.
    for (int i = 0; i < names.size(); ++i)
        item->setProperty(names[i].toUtf8().constData(), i < values.size() ? values[i] : QString());
    // The key property is there also when the type's columns do not name it.
    if (!item->property(def.keyProperty.toUtf8().constData()).isValid())
        item->setProperty(def.keyProperty.toUtf8().constData(), QString());
    return item;
}

} // namespace

clslabexams::clslabexams(QObject* parent) : QObject(parent) {}
clslabexams::~clslabexams() = default;

void clslabexams::setConnection(std::shared_ptr<data::Connection> connection)
{
    m_connection = std::move(connection);
}

QObject* clslabexams::showSearchForm(int SearchType, const QString& Key1, const QString& Key2,
                                     const QString& Key3)
{
    const SearchDefinition& def = searchDefinition(SearchType);
    if (!m_connection)
        rt::raise(rt::errObjectNotSet, QStringLiteral("The exam search has no database connection."));
    // The earlier item is destroyed here, before anything is picked, so a pointer from the
    // previous call is dead even when this search ends without a choice.
    m_item.reset();

    // A type 6 search with a key that finds a doctor returns at once without a window; a blank key
    // or no match falls through to the window.
    if (SearchType == 6 && !Key1.trimmed().isEmpty()) {
        const QStringList doctor = findDoctor(*m_connection, Key1);
        if (!doctor.isEmpty()) {
            m_item = makeItem(def, doctor);
            return m_item.get();
        }
    }
    frmLabSearch window(def, m_connection, searchKeys(SearchType, Key1, Key2, Key3));
    window.Show(forms::vbModal);
    m_item = makeItem(def, window.Picked());
    return m_item.get();
}

} // namespace qm::family
