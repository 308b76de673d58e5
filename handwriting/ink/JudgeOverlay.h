/// For model authors: what the judge sees. Every segment's centre line and outline as they are shifted and stretched
/// now, its relations to earlier ones, and the gates of the current one, green once passed.
#pragma once

class Drawing;
class LetterPathChecker;

void DrawJudgeOverlay(const LetterPathChecker& letter, Drawing& drawing);
