#pragma once

#include "db/ClaveAsunto.h"
#include "db/ModoSeguimiento.h"

#include <QString>
#include <functional>

class QWidget;

// The screens one screen hands a matter over to, named by what they are. A screen of one subsystem never includes
// another's: it asks the session's AperturaDePantallas, which the main window's layer implements.
enum class Pantalla {
    Turnado, // "Turnar Asunto", the matter written into its folio and year for the user to look up
    Seguimiento, // "Seguimiento del asunto" in the mode handed, the matter looked up at once or left to the user
    CambioDeAcuerdo, // the change of a routed matter's agreement, preselected with the agreement handed
    CambioDeSeguimiento, // the follow-up texts' change, its panel holding the folio and year, not looked up
    CorreccionDeSeguimiento, // the correction of the response and conclusion of the matter in the status handed
    AgendaDeFolios, // the agenda of folios to work on; each folio handed goes to AlElegirAsunto
    AsuntosEnTramite, // the matters in process; the one chosen goes to AlElegirAsunto
    AreasDelAsunto, // the internal areas that have the matter for follow-up
    ArchivosAdjuntos, // the files attached to the matter
};

// A matter the follow-up screen is opened with: its whole key, and whether the screen looks it up at once (the
// routing screen) or leaves the lookup to the user (the correction screen).
struct AsuntoEntregado {
    ClaveAsunto Clave;
    bool ConsultaInmediata = false;
};

// What the opening screen hands over; each screen takes the part its line above names. Every member has its
// initializer, so that an opener names only the parts it hands.
struct Entrega {
    ClaveAsunto Clave{};
    ModoSeguimiento Modo = ModoSeguimiento::Ninguno;
    bool ConsultaInmediata = false;
    // The agreement as the opener loaded it.
    QString CveInstruccionAsunto{};
    QString CvePrioridadAsunto{};
    QString Indicacion{};
    // The matter's status as the opener loaded it.
    QString CveEstatusAsunto{};
    // A matter chosen in the screen opened, written back into the opener (a folio without a year or area leaves
    // those parts empty). Without one, the choice is not written back.
    std::function<void(const ClaveAsunto &)> AlElegirAsunto{};
};

// How the screen opened ended, for the openers that act on it.
enum class Cierre {
    SinGuardar, // closed with nothing stored, or not opened (the user was told why)
    Guardado,
    AsuntoModificado, // refused because another workstation changed the matter meanwhile
};

class AperturaDePantallas {
public:
    virtual ~AperturaDePantallas() = default;
    // Shows the screen modally over `padre` and returns once it is closed. A screen that cannot read what it needs
    // is not shown: the user is told why.
    virtual Cierre abre(Pantalla pantalla, const Entrega &entrega, QWidget *padre) = 0;
};
