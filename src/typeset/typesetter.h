// Starting and stopping the typesetter.
#pragma once

// Adds ShapeTxtFRAME and HotTXT to the object factory. May be called again.
void InstallTypesetClasses();

// Makes the document formats. They take their names from the UI resource library and their fonts from the
// font registry, so this comes after both. Text that is laid out without it gets them on the way.
void txtStartTypesetter();
void txtStopTypesetter();
