#pragma once

namespace life {

/// The four touch events the damage and healing sources tell apart.
enum class ContactEvent { ContactBegins, ContactEnds, OverlapBegins, OverlapEnds };

inline bool isBeginning(ContactEvent event) { return event == ContactEvent::ContactBegins || event == ContactEvent::OverlapBegins; }

} // namespace life
