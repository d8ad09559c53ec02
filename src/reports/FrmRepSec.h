#pragma once

#include "app/DialogoSinCierre.h"
#include <QStringList>

class MensajeTemporal;
class PlantillaWord;
class SelectorDeFolios;
class Sesion;
namespace Botones {
class CmdCerrar;
class CmdImprimir;
} // namespace Botones

// The Secretary's letter: the picked matters of the user's area, in the order they were added, written one
// per line into a copy of the letter's template with today's date, and the copy opened for the user to print
// or save. Writes nothing to the database.
class FrmRepSec : public DialogoSinCierre {
    Q_OBJECT
public:
    explicit FrmRepSec(Sesion &sesion, QWidget *padre = nullptr);

    // The numbered line sets the template holds.
    static constexpr int LineasDePlantilla = 15;

private:
    void creaControles();
    void CmdImprimir_Click();
    void llena(PlantillaWord &plantilla, const QStringList &folios);

    Sesion &m_sesion;
    SelectorDeFolios *m_folios = nullptr;
    ::MensajeTemporal *MensajeTemporal = nullptr;
    Botones::CmdImprimir *CmdImprimir = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
};

// Piece k (from 1 to 6) of a summary for the letter: its 250 characters, blanks trimmed at both ends, without
// the line breaks the summary was typed with (CR LF pairs and lone LF); a lone CR stays.
QString PiezaDelResumen(const QString &resumen, int k);
