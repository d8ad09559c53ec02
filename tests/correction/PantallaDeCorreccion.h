#pragma once

#include "app/AperturaDePantallas.h"
#include "correction/FrmModificoDatosAsunto.h"
#include "support/SesionDePrueba.h"

#include <QSqlRecord>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

class CmbClaveDescrip;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QTextEdit;

// What the correction screen handed over, and to whom.
struct Traspaso {
    QString a; // "turnar", "seguimiento", "acuerdo", "agenda" or "seguimiento-cambio"
    ClaveAsunto clave;
    ModoSeguimiento modo; // the mode handed to the other screen
    Entrega entrega;
};

// The texts both correction screens answer a save with.
inline const QString NoEsPosible = QStringLiteral("No es posible guardar el registro.\r\r");
inline const QString Actualizado = QStringLiteral("Prueba\r\rEl registro ha sido actualizado correctamente.");
inline const QString NoCorresponde = QStringLiteral(
    "El folio o el año ya no corresponden al asunto recuperado; recupérelo nuevamente antes de guardar.");

// A folio and year typed into the folio box, and why the lookup must not find matter "00001" of 2026 by them.
struct FolioBuscado {
    const char *caso;
    QString folio;
    QString anio;
};

// A routed matter of area "001" in a follow-up status and the matter's status that goes with it.
struct AsuntoEnEstatus {
    const char *folio;
    QString segui;
    QString asunto;
};

// The correction screen on a fresh database of area "001" (user "prueba", role rol01), shown and active, its
// hand-overs recorded instead of opening other screens. The area has two frequent officials (ANA PÉREZ "001",
// JOSÉ ÁLVAREZ "002") and three external subscribers (LUIS GÓMEZ "001", MARTA SOL "002", ZOE RÍOS "003"), so the
// subscriber list reads ANA PÉREZ, JOSÉ ÁLVAREZ, LUIS GÓMEZ, MARTA SOL, ZOE RÍOS. The catalogs add category
// "01" with types "01" and "02", document type "01" ("circular"), origin "01", state "KY", municipality "010"
// with locality "0002", and the work centre "25DPR0001A".
// Matter "00001" of 2026 of area "001" uses every one of them and is waiting to be routed; its subscriber is
// "ANA", the beginning of an entry.
class PantallaDeCorreccion : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override;
    // Opens the screen again (after changing the user context), in the mode the main window hands it.
    void abre(ModoSeguimiento modo = ModoSeguimiento::Turnar);
    // Installs in the session hand-overs that record themselves in `traspasos` instead of opening other screens.
    void registraTraspasos();
    // Shows the screen and waits until it is the active window.
    static void muestra(QWidget *w);

    // The screen under test; a fixture of another correction screen returns its own.
    virtual QWidget *ventana() const { return forma.get(); }

    ScriptedPrompts &prompts() { return s->prompts(); }
    Conexion &c() { return s->c(); }

    template <typename T = QWidget> T *hijo(const char *nombre) const
    {
        T *w = ventana()->findChild<T *>(QLatin1String(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }
    CmbClaveDescrip *lista(const char *nombre) const;
    QString texto(const char *nombre) const; // a line edit's, a combo's or a key/description combo's text
    QComboBox *suscriptor() const;
    QTextEdit *resumen() const;
    QDateTimeEdit *fecha(const char *nombre) const;
    // "H", "M" or empty when neither option is set.
    QString genero() const;
    bool habilitado(const char *boton) const;
    bool folioPredeterminado() const;

    // The list inside a key/description list, the one the user opens.
    QComboBox *combo(const char *lista) const;

    // Types the year and then the folio, as a user does before Enter in the folio box.
    void escribeFolio(const QString &folio, const QString &anio = QStringLiteral("2026"));
    // Types the folio and year and presses "...".
    void carga(const QString &folio, const QString &anio = QStringLiteral("2026"));
    // Types the text into the named box (a line edit, a text box or an editable combo), replacing what it held.
    void escribe(const char *caja, const QString &texto);
    // Picks the item of a key/description list by its key, first (or last) in the item's text.
    void elige(const char *lista, const QString &clave, bool derecha = false);
    // Types the name into the editable combo in a letter case other than its entry's, as a user can: the list's
    // completion gives a typed beginning the entry's letter case, so a first letter no entry begins with goes
    // first, and Home and Delete (which completes nothing) take it away.
    void escribeSinCompletar(QComboBox *combo, const QString &texto);
    // Erases a key/description list's text.
    void vacia(const char *lista);
    // Picks the municipality and then the locality of the named pair by their keys.
    void eligeLugar(const char *par, const QString &municipio, const QString &localidad);
    // Picks the day from the named date box's calendar.
    void eligeDia(const char *nombre, const QDate &dia);
    static void eligePorClave(CmbClaveDescrip *lista, const QString &clave, bool derecha);
    void guarda();
    void clic(const char *boton);
    bool enfoca(QWidget *w);
    // The focused control's name.
    static QString foco();
    static void tecla(Qt::Key t);

    // Stores matter "00005" of 2026 of another area and "00006" of 2025 of this one, and returns the folios
    // typed that must find nothing: "1" unpadded, another area's and another year's.
    std::vector<FolioBuscado> foliosQueNoExisten();
    // Stores each matter as routed of 2026 of area "001" in its status.
    void insertaEnEstatus(const std::vector<AsuntoEnEstatus> &asuntos);

    // The stored matter of area "001".
    QSqlRecord asunto(const QString &folio, const QString &anio = QStringLiteral("2026"));

    std::unique_ptr<SesionDePrueba> s;
    std::unique_ptr<FrmModificoDatosAsunto> forma;
    std::vector<Traspaso> traspasos;
    bool acuerdoAlmacenado = true; // what the agreement change answers
};
