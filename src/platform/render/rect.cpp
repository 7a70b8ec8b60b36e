/*
 * Reads a rectangle through the codec for float lists, and leaves the value untouched unless
 * exactly four numbers were read without failure.
 */
#include "platform/render/rect.h"

#include <vector>

namespace platform {

void FieldCodec<Rect>::Read(const Json& json, Rect& value, ReadContext& context) {
    std::vector<float> numbers;
    ReadField(json, numbers, context);
    if (context.failed()) return;
    if (numbers.size() != 4) {
        context.Fail("expected [x, y, width, height], got " + describeJson(json));
        return;
    }
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

} // namespace platform
