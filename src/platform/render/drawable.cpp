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

} // namespace platform
