#pragma once

// The project's sample drawing, built with the component's own code: layers
// "0", "WALLS" (locked) and "DOORS", the Model layout and the paper layouts
// "Plan" and "Detail", two lights, one picture and lines on every layout.
// The entity classes must be registered (KxRegisterModuleClasses).

class CQUARNDataBase;

// Replaces whatever the document held by the sample drawing.
void KxBuildSampleDrawing(CQUARNDataBase& document);
