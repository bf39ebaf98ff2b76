#include "Model/FakeList.h"

#include "Model/Fake.h"
#include "Platform/Services/DebugLog.h"

#include <algorithm>

FakeList FakeList::fetch(platform::store::ManagedObjectContext* context)
{
    FakeList list;
    if (!context)
        return list;
    QString error;
    list.m_ids = context->fetchObjectIDs(Fake::entityName, &error);
    if (!error.isEmpty()) {
        platform::DebugLog::write(QStringLiteral("Error ocurred during execution: ") + error);
        list.m_ids.clear();
    }
    // The record order: an unsaved post has no row number yet and so comes first, as
    // its record number of 0 puts it in ZBRecord::inRecordOrder. The store hands saved
    // posts over in that order already, and a list with no unsaved post is left as it is.
    const auto inRecordOrder = [](const auto& a, const auto& b) { return a.rowId() < b.rowId(); };
    if (!std::is_sorted(list.m_ids.cbegin(), list.m_ids.cend(), inRecordOrder))
        std::stable_sort(list.m_ids.begin(), list.m_ids.end(), inRecordOrder);
    list.m_context = context;
    list.m_read.resize(list.m_ids.size());
    return list;
}

FakePtr FakeList::at(qsizetype index) const
{
    FakePtr& read = m_read[index];
    if (!read && m_context)
        read = std::dynamic_pointer_cast<Fake>(m_context->existingObject(m_ids.at(index)));
    return read;
}

FakePtr FakeList::value(qsizetype index) const
{
    return index >= 0 && index < size() ? at(index) : nullptr;
}
