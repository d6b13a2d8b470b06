#pragma once

#include "models/video_intake.h"

#include <QString>

// The one message naming every refused text of the intake with its reason, translated; empty
// when nothing was refused. `none_valid` heads it when no video came in at all.
QString refusal_message(const VideoIntake& intake, const QString& none_valid);
