#pragma once

// Lets pending window events run (timer ticks, paints, clicks). A call made while events are already being
// run this way returns at once, so a handler reached from inside the pump never pumps again.
void DoEvents();
