// The dialogues of the calculator, one per option key. Each shows its title,
// then asks and answers until its exit value, reading its defaults from the
// registers and leaving its results there.
#pragma once

#include "platform/console.h"
#include "reckon/registers.h"

namespace reckon {

void PoleFromDirectionDialogue(qx::Console& c, Registers& r);   // P
void DirectionFromPoleDialogue(qx::Console& c, Registers& r);   // D
void SiteFromDirectionDialogue(qx::Console& c, Registers& r);   // S
void TectonicMotionsDialogue(qx::Console& c, Registers& r);     // T
void AngleBetweenDialogue(qx::Console& c, Registers& r);        // A
void NormalDialogue(qx::Console& c, Registers& r);              // N
void BeddingCorrectionDialogue(qx::Console& c, Registers& r);   // B
void FindBeddingDialogue(qx::Console& c, Registers& r);         // F
void SamplesFromKappaDialogue(qx::Console& c, Registers& r);    // K
void PolarToCartesianDialogue(qx::Console& c, Registers& r);    // C
void CartesianToPolarDialogue(qx::Console& c, Registers& r);    // O
void EulerRotationDialogue(qx::Console& c, Registers& r);       // R

}  // namespace reckon
