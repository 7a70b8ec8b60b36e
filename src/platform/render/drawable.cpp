#include "platform/render/drawable.h"

#include <vector>

namespace platform {

namespace {

struct ActiveList {
    std::vector<Drawable*> drawables;
    uint64_t nextSequence = 0;
};

ActiveList& activeList() {
    static ActiveList list;
    return list;
}

} // namespace

Drawable::~Drawable() { StopDrawing(); }

std::span<Drawable* const> Drawable::active() { return activeList().drawables; }

void Drawable::StartDrawing() {
    if (m_slot != notDrawing) return;
    ActiveList& list = activeList();
    m_slot = list.drawables.size();
    m_sequence = list.nextSequence++;
    list.drawables.push_back(this);
}

void Drawable::StopDrawing() {
    if (m_slot == notDrawing) return;
    auto& drawables = activeList().drawables;
    Drawable* last = drawables.back();
    drawables[m_slot] = last;
    last->m_slot = m_slot;
    drawables.pop_back();
    m_slot = notDrawing;
}

bool DrawsBefore(const DrawKey& a, uint64_t sequenceA, const DrawKey& b, uint64_t sequenceB) {
    if (a.space != b.space) return a.space == DrawKey::Space::World;
    if (a.space == DrawKey::Space::World) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
    } else if (a.order != b.order) {
        return a.order < b.order;
    }
    return sequenceA < sequenceB;
}

} // namespace platform
