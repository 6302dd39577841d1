#include "level/dialough.h"

#include "level/cut_scene.h"
#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/ui/text.h"

namespace fd::game {

namespace {

// One entry per letter: a multi-byte UTF-8 letter is typed whole, never half a letter at a time.
std::vector<std::string> SplitLetters(const std::string& text) {
    std::vector<std::string> letters;
    for (size_t i = 0; i < text.size();) {
        size_t len = 1;
        auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0) {
            len = 4;
        } else if (lead >= 0xE0) {
            len = 3;
        } else if (lead >= 0xC0) {
            len = 2;
        }
        len = std::min(len, text.size() - i);
        letters.push_back(text.substr(i, len));
        i += len;
    }
    return letters;
}

}  // namespace

void Dialough::Describe(TypeBuilder<Dialough>& t) {
    t.Field("TimePause", &Dialough::TimePause)
        .Field("DlgBar_Text", &Dialough::DlgBar_Text)
        .Field("CharText", &Dialough::CharText)
        .Field("Complete_Text", &Dialough::Complete_Text)
        .Method("ShowDlgBar", &Dialough::ShowDlgBar);
}

void Dialough::ShowDlgBar(const std::string& messege) {
    CharText = SplitLetters(messege);
    Complete_Text.clear();
    DlgBar_Text->SetText("");
    DlgBar_Text->SetEnabled(true);
    StartSequence(typeText());
}

Sequence Dialough::typeText() {
    if (!CutScene::CutSceneActive(process())) {
        co_return;
    }
    // n + 1 waits for n letters; the list is read afresh each step because a second run shares it.
    for (size_t i = 0; i <= CharText.size(); ++i) {
        if (i < CharText.size()) {
            Complete_Text += CharText[i];
            DlgBar_Text->SetText(Complete_Text);
        }
        co_await Seconds{TimePause};
    }
}

}  // namespace fd::game
