#pragma once

#include "Model/RecordPointers.h"
#include "Platform/Store/ManagedObjectContext.h"
#include "Platform/Store/ObjectID.h"

#include <QList>

#include <iterator>

// The posts in the order of the Posts list (the order they were first saved), known by
// their identifiers alone: a post is read from the store the first time it is asked
// for, so a long list costs one query of row numbers until its rows come on screen.
// Like every record, the list is not to be used once its context has closed.
class FakeList
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = FakePtr;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = FakePtr;

        const_iterator(const FakeList* list, qsizetype index) : m_list(list), m_index(index) {}
        FakePtr operator*() const { return m_list->at(m_index); }
        const_iterator& operator++() { ++m_index; return *this; }
        bool operator==(const const_iterator& other) const = default;

    private:
        const FakeList* m_list;
        qsizetype m_index;
    };

    FakeList() = default;
    // Every post of the context not deleted, the unsaved ones first.
    static FakeList fetch(platform::store::ManagedObjectContext* context);

    qsizetype size() const { return m_ids.size(); }
    bool isEmpty() const { return m_ids.isEmpty(); }
    // The post at `index`, read when first asked for; nullptr for a post deleted since.
    FakePtr at(qsizetype index) const;
    // The same, or nullptr outside the list.
    FakePtr value(qsizetype index) const;

    const_iterator begin() const { return { this, 0 }; }
    const_iterator end() const { return { this, size() }; }

private:
    platform::store::ManagedObjectContext* m_context = nullptr;
    QList<platform::store::ObjectID> m_ids;
    // The posts read so far: a row that comes back on screen shows the same record.
    mutable QList<FakePtr> m_read;
};
