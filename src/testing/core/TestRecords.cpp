#include "testing/core/TestRecords.h"

#include <sys/mman.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {

// Fixed-size places for distractor nodes, carved from 2 MB blocks that the
// kernel may back with huge pages: a pool over a wide scope holds over a
// million nodes, and faulting their memory in page by page costs more than
// building them. A freed place is reused first; once every node is freed the
// blocks go back to the heap.
class ChoiceBlocks {
public:
    ~ChoiceBlocks() {
        // Nodes still alive at exit were never freed: let the leak checker
        // see their blocks.
        if (live == 0) return;
        for (auto& block : blocks) block.release();
        freed = nullptr;
    }

    void* Take() {
        ++live;
        if (freed) {
            Place* place = freed;
            freed = place->next;
            return place;
        }
        if (used == kPlacesPerBlock) {
            void* memory = std::aligned_alloc(kBlockBytes, kBlockBytes);
            if (!memory) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
            madvise(memory, kBlockBytes, MADV_HUGEPAGE);  // a hint; refused, small pages serve
#endif
            blocks.emplace_back(static_cast<Place*>(memory));
            used = 0;
        }
        return blocks.back().get() + used++;
    }

    void Give(void* node) {
        auto* place = static_cast<Place*>(node);
        place->next = freed;
        freed = place;
        if (--live == 0) {
            blocks.clear();
            freed = nullptr;
            used = kPlacesPerBlock;
        }
    }

private:
    union Place {
        Place* next;
        alignas(selfTestChoice) unsigned char bytes[sizeof(selfTestChoice)];
    };
    static constexpr size_t kBlockBytes = 2 << 20;
    static constexpr size_t kPlacesPerBlock = kBlockBytes / sizeof(Place);
    struct Free {
        void operator()(Place* block) const { std::free(block); }
    };

    std::vector<std::unique_ptr<Place, Free>> blocks;
    Place* freed = nullptr;
    size_t used = kPlacesPerBlock;
    size_t live = 0;
};

ChoiceBlocks& Blocks() {
    static ChoiceBlocks blocks;
    return blocks;
}

}  // namespace

void* selfTestChoice::operator new(std::size_t size) {
    if (size != sizeof(selfTestChoice)) return ::operator new(size);
    return Blocks().Take();
}

void selfTestChoice::operator delete(void* node, std::size_t size) noexcept {
    if (!node) return;
    if (size != sizeof(selfTestChoice)) {
        ::operator delete(node);
        return;
    }
    Blocks().Give(node);
}
