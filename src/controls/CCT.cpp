/*
 * Reads a work-centre key from a masked box, looks it up and shows the work centre's data. A
 * lookup starts when the focus leaves the box (alSalir) or when the host calls EstableceCT. Except
 * when the database fails on leaving the box, both paths end in muestra, which updates the labels
 * and the stored state before it raises DespuesDeBuscarCT, so a listener can read ExisteCCT and
 * the municipality and locality keys at once.
 */
#include "controls/CCT.h"

#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/Cajas.h"
#include "controls/Foco.h"
#include "db/ErrorBD.h"
#include "db/procedures/Controles.h"
#include "platform/Controles.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CCT::CCT(Sesion &sesion, QWidget *parent)
    : QWidget(parent)
    , m_sesion(sesion)
{
    VELTA_CREA(MskCCT, this);
    PonMascara(MskCCT, Mascaras::CCT);
    // The sample has one character for each of the mask's ten positions, with W as a wide letter;
    // the 24 pixels leave room around the text.
    MskCCT->setFixedWidth(MskCCT->fontMetrics().horizontalAdvance(QStringLiteral("00WWW0000W")) + 24);
    VELTA_CREA(LblNombreCCT, this);
    comoDato(LblNombreCCT, Qt::AlignLeft);
    VELTA_CREA(LblSector, this);
    comoDato(LblSector, Qt::AlignHCenter);
    VELTA_CREA(LblZonaEscolar, this);
    comoDato(LblZonaEscolar, Qt::AlignHCenter);
    // A work centre's long name does not widen the screen.
    AnchoEnCaracteres(LblNombreCCT, 24);
    AnchoEnCaracteres(LblSector, 4);
    AnchoEnCaracteres(LblZonaEscolar, 4);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *etiquetaCCT = new QLabel(QStringLiteral("CCT:"), this);
    etiquetaCCT->setBuddy(MskCCT);
    layout->addWidget(etiquetaCCT, 0, 0);
    layout->addWidget(MskCCT, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Nombre:"), this), 0, 2);
    layout->addWidget(LblNombreCCT, 0, 3, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("Sector:"), this), 1, 2);
    layout->addWidget(LblSector, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("Zona Esc.:"), this), 1, 4);
    layout->addWidget(LblZonaEscolar, 1, 5);
    layout->setColumnStretch(3, 1);
    layout->setColumnStretch(5, 1);
    setFocusProxy(MskCCT);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    new VigilanteDeFoco(this, {{}, [this] { return alSalir(); }, {}});
}

QString CCT::CveCCT() const
{
    QString clave = TextoConBlancos(MskCCT);
    // Only the blanks at the end go: "31D" followed by seven untyped positions gives "31D", while
    // a gap between typed characters stays, so an incomplete key is not read as another one.
    while (clave.endsWith(QLatin1Char(' ')))
        clave.chop(1);
    return clave;
}

void CCT::LimpiaControles()
{
    // Setting the mask again also brings it back after a key that did not fit it. m_existe is left
    // alone, so ExisteCCT still answers for the last lookup.
    PonMascara(MskCCT, Mascaras::CCT);
    LblNombreCCT->clear();
    LblSector->clear();
    LblZonaEscolar->clear();
}

bool CCT::muestra(const QString &clave, const std::optional<DatosCCT> &datos)
{
    // An empty key is not an error: the labels are emptied without the "no existe" message.
    if (clave.isEmpty()) {
        LblNombreCCT->clear();
        LblSector->clear();
        LblZonaEscolar->clear();
        m_existe = false;
    } else if (!datos) {
        LblNombreCCT->setText(QStringLiteral("EL CT: < ") + clave + QStringLiteral(" > no existe, verifica. :("));
        LblSector->clear();
        LblZonaEscolar->clear();
        m_existe = false;
    } else {
        LblNombreCCT->setText(datos->Nombre);
        LblSector->setText(datos->Sector);
        LblZonaEscolar->setText(datos->ZonaEScolar);
        m_cveMunicipio = datos->CveMunicipio;
        m_cveLocalidad = datos->CveLocalidad;
        m_existe = true;
    }
    emit DespuesDeBuscarCT();
    return m_existe;
}

void CCT::EstableceCT(const QString &clave)
{
    std::optional<DatosCCT> datos;
    // An empty key skips the query and still goes through muestra, which empties the labels and
    // raises the signal.
    if (!clave.isEmpty())
        datos = QRVSDatosCCT(m_sesion.conexion(), {clave});
    EstableceCT(clave, datos);
}

void CCT::EstableceCT(const QString &clave, const std::optional<DatosCCT> &datos)
{
    // When the key was not found the box keeps what it had, and the name label carries the key
    // that was asked for.
    if (datos)
        escribeClave(clave);
    muestra(clave, datos);
}

bool CCT::alSalir()
{
    const QString clave = CveCCT();
    std::optional<DatosCCT> datos;
    if (!clave.isEmpty()) {
        try {
            datos = QRVSDatosCCT(m_sesion.conexion(), {clave});
        } catch (const ErrorBD &e) {
            // The user is not held in the box by a database that cannot answer.
            MensajeError(m_sesion.prompts(),
                QStringLiteral("No es posible consultar el centro de trabajo.") + m_sesion.DobleSalto
                    + e.numeroYTexto());
            // muestra is not used here because it would report the key as nonexistent, when the
            // database simply gave no answer.
            LblNombreCCT->clear();
            LblSector->clear();
            LblZonaEscolar->clear();
            m_existe = false;
            emit DespuesDeBuscarCT();
            return false;
        }
    }
    // muestra stands first so that it runs for an empty key too. An empty key gives true && false,
    // so the focus may leave; a key not found gives true && true and holds it.
    return !muestra(clave, datos) && !clave.isEmpty();
}

void CCT::escribeClave(const QString &clave)
{
    EscribeClaveConMascara(MskCCT, Mascaras::CCT, clave);
}
