#include "platform/family/clslabexams.h"

#include "platform/com/Registry.h"
#include "platform/data/Connection.h"

namespace qm::family {

namespace {
const com::Registration registration(QStringLiteral("Ulmastry.clslabexams"),
                                     [] { return std::make_unique<clslabexams>(); });
}

clslabexams::clslabexams(QObject* parent) : QObject(parent) {}
clslabexams::~clslabexams() = default;

void clslabexams::setConnection(std::shared_ptr<data::Connection> connection)
{
    m_connection = std::move(connection);
}

QObject* clslabexams::showSearchForm(int, const QString&, const QString&, const QString&)
{
    // Until the search window exists nothing can be picked: an item with empty properties.
    m_item = std::make_unique<QObject>();
    return m_item.get();
}

} // namespace qm::family
