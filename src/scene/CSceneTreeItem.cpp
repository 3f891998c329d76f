#include "scene/CSceneTreeItem.h"

#include <cstdlib>
#include <new>
#include <vector>

namespace {
// The scene tree's items come and go by the hundred thousand at each rebuild: they are carved
// from blocks in the order they are made (so walking the tree walks memory in order) and
// handed back to a free list, and the blocks are released once no item is left.
class ItemPool {
public:
    void* Allocate()
    {
        ++m_live;
        if (m_free) {
            Slot* s = m_free;
            m_free = s->next;
            return s;
        }
        if (m_blocks.empty() || m_carved == kPerBlock) {
            void* block = std::malloc(kPerBlock * sizeof(Slot));
            if (!block) {
                --m_live;
                throw std::bad_alloc();
            }
            m_blocks.push_back(static_cast<Slot*>(block));
            m_carved = 0;
        }
        return &m_blocks.back()[m_carved++];
    }

    void Release(void* p)
    {
        auto* s = static_cast<Slot*>(p);
        s->next = m_free;
        m_free = s;
        if (--m_live == 0) {
            for (Slot* block : m_blocks) std::free(block);
            m_blocks.clear();
            m_free = nullptr;
            m_carved = kPerBlock;
        }
    }

private:
    union Slot {
        Slot* next;
        alignas(CSceneTreeItem) unsigned char item[sizeof(CSceneTreeItem)];
    };
    static constexpr size_t kPerBlock = 1024;
    std::vector<Slot*> m_blocks;
    Slot* m_free = nullptr;
    size_t m_carved = kPerBlock;
    size_t m_live = 0;
};

ItemPool& Pool()
{
    static ItemPool* pool = new ItemPool;  // items may outlive static destruction at exit
    return *pool;
}
}  // namespace

void* CSceneTreeItem::operator new(std::size_t size)
{
    // A class derived from this one has its own size and takes the ordinary way.
    return size == sizeof(CSceneTreeItem) ? Pool().Allocate() : ::operator new(size);
}

void CSceneTreeItem::operator delete(void* p, std::size_t size)
{
    if (!p) return;
    if (size == sizeof(CSceneTreeItem)) Pool().Release(p);
    else ::operator delete(p);
}
