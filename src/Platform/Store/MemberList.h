#pragma once

#include <QList>
#include <QSet>

namespace platform::store {

class ManagedObject;

// The members of one to-many link in the order they joined, with a hash of them
// beside the list: whether a record is a member is answered without walking the
// list, so adding the millionth comment of a post costs what adding the first did.
class MemberList
{
public:
    const QList<ManagedObject*>& ordered() const { return m_ordered; }
    qsizetype size() const { return m_ordered.size(); }

    bool contains(ManagedObject* member) const
    {
        ++s_examined; // one hash probe, however long the list
        return m_index.contains(member);
    }
    // Adds at the end; a member already there stays where it is.
    void append(ManagedObject* member)
    {
        if (contains(member))
            return;
        m_index.insert(member);
        m_ordered.append(member);
    }
    void remove(ManagedObject* member)
    {
        if (m_index.remove(member))
            m_ordered.removeOne(member);
    }

    // How many members all lists have looked at to say whether a record belongs, since
    // the process began: tests compare it with the number of records linked.
    static qint64 membersExamined() { return s_examined; }

private:
    QList<ManagedObject*> m_ordered;
    QSet<ManagedObject*> m_index;
    static inline qint64 s_examined = 0;
};

} // namespace platform::store
