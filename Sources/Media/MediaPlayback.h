#pragma once

#include <QString>
#include <optional>

// The rules of the video and audio player that need no player. Any thread.
namespace MediaPlayback {

// The sentence for a file the player cannot play; named by kind, shown as it stands.
QString unplayableSentence(bool audioOnly);

// Whether play starts over from 0: the file has a known length and the position is at its end
// or within a tenth of a second of it.
bool restartsFromBeginning(double time, double duration);

// How far a seek may land from its target, in seconds: loose while the user drags, else exact.
inline double seekTolerance(bool scrubbing) { return scrubbing ? 0.5 : 0.0; }

// Width over height of a picture stored at width × height and turned by `rotation` degrees
// (a quarter turn swaps the sides); none without a positive size.
std::optional<double> aspect(double width, double height, int rotation);

// Seconds from the player's milliseconds, 0 for what is not a finite, positive length.
double seconds(qint64 milliseconds);

} // namespace MediaPlayback
