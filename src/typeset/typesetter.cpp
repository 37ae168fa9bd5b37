/*
 * Adds the typeset classes to the object factory and manages the document formats, which a
 * repeated start frees and makes afresh.
 */
#include "typeset/typesetter.h"

#include "typeset/format/doc_info.h"
#include "typeset/frame/text_frame.h"

void InstallTypesetClasses() {
    ScriptBASE::InstallClass<ShapeTxtFRAME>();
    ScriptBASE::InstallClass<HotTXT>();
}

void txtStartTypesetter() {
    txtFreeDocumentFormats();
    txtDocumentFormats();
}

void txtStopTypesetter() {
    txtFreeDocumentFormats();
}
