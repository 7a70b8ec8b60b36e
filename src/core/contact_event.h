#pragma once

/// The four touch events that components reacting to contacts tell apart.
enum class ContactEvent { ContactBegins, ContactEnds, OverlapBegins, OverlapEnds };

inline bool isBeginning(ContactEvent event) { return event == ContactEvent::ContactBegins || event == ContactEvent::OverlapBegins; }
