/*
 * Gives a text's content as sized runs or as a plain string, richText_ deciding whether mark-up is
 * parsed or kept as written.
 */
#include "platform/ui/text.h"

#include "platform/core/type_builder.h"

namespace fd {

void Text::Describe(TypeBuilder<Text>& t) {
    t.Field("text", &Text::text_)
        .Field("fontSize", &Text::fontSize_)
        .Field("color", &Text::color_)
        .Field("alignment", &Text::alignment_)
        .Field("richText", &Text::richText_)
        .Field("maxLines", &Text::maxLines_)
        .Method("SetText", &Text::SetText);
}

std::vector<TextRun> Text::Runs() const {
    if (!richText_) {
        // Empty text gives no runs here either, matching ParseRichText, which drops empty runs.
        if (text_.empty()) {
            return {};
        }
        return {TextRun{text_, fontSize_}};
    }
    return ParseRichText(text_, fontSize_);
}

std::string Text::PlainText() const {
    return richText_ ? StripRichText(text_) : text_;
}

// SetFontSize and SetMaxLines clamp, so these failures come from values written straight into the
// fields.
Expected<void> Text::CheckFields() const {
    if (fontSize_ < 1) {
        return Fail("fontSize must be 1 or more, got " + std::to_string(fontSize_));
    }
    if (maxLines_ < 0) {
        return Fail("maxLines must be 0 or more, got " + std::to_string(maxLines_));
    }
    return Ok();
}

}  // namespace fd
