#pragma once
// How the player wants the screen drawn, for this process: a factor on every UI text's size,
// whether the world casts shadows and the resolution it is drawn at. The game sets it from its
// settings; the renderer reads it.

namespace fd {

class Process;

struct DisplayPreferences {
    /// The preferences of a process, created on first use (text at 1, shadows on).
    static DisplayPreferences& Of(Process& process);

    /// Every text's size is multiplied by this (0.5 to 2).
    float textScale = 1;
    /// Blob shadows under people, cars and props.
    bool shadows = true;
    /// The share of the screen's resolution the world is drawn at (0.5 to 1).
    float renderScale = 1;
    /// Draws what stands inside shut buildings too, as a check that leaving it out changes no
    /// pixel; off in play.
    bool drawShutInteriors = false;
};

}  // namespace fd
