#pragma once
// The dialogue bar: a message typed into its text one letter per wait. The message state
// belongs to the bar, so a second ShowDlgBar during typing shares it with the first run.

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {
class Text;
}

namespace fd::game {

/// The typing dialogue bar.
class Dialough : public Behaviour {
public:
    static constexpr const char* kTypeName = "Dialough";
    /// Fields TimePause, DlgBar_Text, CharText, Complete_Text; method ShowDlgBar(messege).
    static void Describe(TypeBuilder<Dialough>& t);

    /// Seconds of game time between two letters.
    float TimePause = 0.0001f;
    /// The text that shows the message.
    Ref<Text> DlgBar_Text;
    /// The message being typed, one entry per letter.
    std::vector<std::string> CharText;
    /// The part of the message typed so far.
    std::string Complete_Text;

    /// Clears the bar and types `messege` into it.
    void ShowDlgBar(const std::string& messege);

private:
    Sequence typeText();
};

}  // namespace fd::game
