#include "reports/FrmRepSec.h"
#include "app/Botones.h"
#include "app/DocumentoWord.h"
#include "app/MensajeTemporal.h"
#include "controls/SelectorDeFolios.h"
#include "support/AsuntosDePrueba.h"
#include "support/LecturaDeArchivos.h"
#include "support/SesionDePrueba.h"
#include "support/VigiaDeEspera.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

namespace {

const QString Vacio = QString(5, QChar(0x2002));

class FrmRepSecTest : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG not set";
        m_s = std::make_unique<SesionDePrueba>(GetParam());
        Sesion &s = m_s->sesion();
        s.carpetaDocumentos = m_documentos.path();
        s.abreDocumento = [this](const QUrl &url) {
            m_abiertos << url.toLocalFile();
            return m_abre;
        };
        insertaAsunto(m_s->c(), QStringLiteral("00012"), QStringLiteral("2026"), QStringLiteral("001"),
            {{QStringLiteral("FechaEmision"), QDateTime(QDate(2026, 3, 5), QTime(0, 0))},
                {QStringLiteral("NombreSuscriptor"), QStringLiteral("ANA O'BRIEN")},
                {QStringLiteral("CargoSuscriptor"), QStringLiteral("DIRECTORA")},
                {QStringLiteral("CveTipoDocto"), QStringLiteral("02")},
                {QStringLiteral("ResumenAsunto"), QStringLiteral("SOLICITA MOBILIARIO")}});
        insertaAsunto(m_s->c(), QStringLiteral("00003"), QStringLiteral("2025"), QStringLiteral("001"),
            {{QStringLiteral("ResumenAsunto"), m_resumenLargo}});
        // Same folio in another area: never found from area 001.
        insertaAsunto(m_s->c(), QStringLiteral("00040"), QStringLiteral("2026"), QStringLiteral("002"));
    }

    // Builds the screen after the test has set the session up.
    void abre()
    {
        m_forma = std::make_unique<FrmRepSec>(m_s->sesion());
        m_forma->show();
        folio = m_forma->findChild<QLineEdit *>(QStringLiteral("txtFolio"));
        anio = m_forma->findChild<QComboBox *>(QStringLiteral("CboAnio"));
        lista = m_forma->findChild<QListWidget *>(QStringLiteral("lstImprime"));
        agenda = m_forma->findChild<QPushButton *>(QStringLiteral("CmdFoliosAgenda"));
        ASSERT_TRUE(folio && anio && lista && agenda);
    }

    void agrega(const QString &f, const QString &a)
    {
        anio->setEditText(a);
        folio->setFocus();
        QTest::keyClicks(folio, f);
        QTest::keyClick(folio, Qt::Key_Return);
    }

    void imprime()
    {
        QTest::mouseClick(
            m_forma->findChild<Botones::CmdImprimir *>(QStringLiteral("CmdImprimir"))->boton(), Qt::LeftButton);
    }

    QStringList items() const { return m_forma->findChild<SelectorDeFolios *>()->elementos(); }

    std::map<QString, QString> campos() const
    {
        std::map<QString, QString> r;
        if (m_abiertos.size() != 1) {
            ADD_FAILURE() << "documents opened: " << m_abiertos.size();
            return r;
        }
        for (const CampoDocx &c : camposDocx(m_abiertos[0]))
            r[c.nombre] = c.resultado;
        return r;
    }

    // 600 characters: a CR LF pair and a lone LF in the first piece, a lone CR in the second, blanks around
    // the cut between them, and the third piece short.
    const QString m_resumenLargo = QStringLiteral("UNO\r\nDOS\nTRES") + QString(237, QLatin1Char('x'))
        + QStringLiteral("  ") + QStringLiteral("  B\rC") + QString(243, QLatin1Char('y'))
        + QString(100, QLatin1Char('z'));

    std::unique_ptr<SesionDePrueba> m_s;
    std::unique_ptr<FrmRepSec> m_forma;
    QTemporaryDir m_documentos;
    QStringList m_abiertos;
    bool m_abre = true;
    QLineEdit *folio = nullptr;
    QComboBox *anio = nullptr;
    QListWidget *lista = nullptr;
    QPushButton *agenda = nullptr;
};

// Guards against a folio padded or trimmed before the lookup, a matter of another area accepted, repeats
// refused, a list sorted on this screen, and a click that does not remove the item.
TEST_P(FrmRepSecTest, ElSelectorDeFolios)
{
    abre();
    EXPECT_EQ(anio->currentText(), QString::number(QDate::currentDate().year()));
    EXPECT_FALSE(agenda->isEnabled());
    agrega(QStringLiteral("12"), QStringLiteral("2026"));
    agrega(QStringLiteral("00040"), QStringLiteral("2026"));
    EXPECT_EQ(m_s->prompts().textos(),
        QStringList({QStringLiteral("El Folio '12' no Existe"), QStringLiteral("El Folio '00040' no Existe")}));
    EXPECT_EQ(m_s->prompts().ultimo().icono, Prompts::Icono::Informativo);
    agrega(QStringLiteral("00012"), QStringLiteral("2026"));
    agrega(QStringLiteral("00003"), QStringLiteral("2025"));
    agrega(QStringLiteral("00012"), QStringLiteral("2026"));
    EXPECT_EQ(items(),
        QStringList({QStringLiteral("00012/2026"), QStringLiteral("00003/2025"), QStringLiteral("00012/2026")}));
    EXPECT_TRUE(folio->text().isEmpty());
    EXPECT_EQ(anio->currentText(), QStringLiteral("2026"));
    const QRect fila = lista->visualItemRect(lista->item(1));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, fila.center());
    EXPECT_EQ(items(), QStringList({QStringLiteral("00012/2026"), QStringLiteral("00012/2026")}));
}

// Guards against the agenda's items lost, reordered or stripped of their mark, and the button enabled when the
// agenda was left empty.
TEST_P(FrmRepSecTest, FoliosDeLaAgenda)
{
    m_s->sesion().Agenda.FoliosSeleccionados = true;
    m_s->sesion().Agenda.LstFoliosSeleccionados = {QStringLiteral("00012/2026 *"), QStringLiteral("00003/2025")};
    abre();
    ASSERT_TRUE(agenda->isEnabled());
    agrega(QStringLiteral("00003"), QStringLiteral("2025"));
    QTest::mouseClick(agenda, Qt::LeftButton);
    EXPECT_EQ(items(),
        QStringList({QStringLiteral("00003/2025"), QStringLiteral("00012/2026 *"), QStringLiteral("00003/2025")}));
}

// Guards against lines filled out of the list's order, the " *" mark lost, a summary cut or joined wrongly,
// a date in another form, and the list kept after a successful letter.
TEST_P(FrmRepSecTest, LlenaLaCartaEnElOrdenDeLaLista)
{
    m_s->sesion().Agenda.FoliosSeleccionados = true;
    m_s->sesion().Agenda.LstFoliosSeleccionados = {QStringLiteral("00012/2026 *")};
    abre();
    agrega(QStringLiteral("00003"), QStringLiteral("2025"));
    QTest::mouseClick(agenda, Qt::LeftButton);
    imprime();
    EXPECT_TRUE(m_s->prompts().vacio()) << m_s->prompts().textos().join(QLatin1Char('|')).toStdString();
    const QDate hoy = QDate::currentDate();
    auto c = campos();
    EXPECT_EQ(c[QStringLiteral("PtDia")], QString::number(hoy.day()));
    EXPECT_EQ(c[QStringLiteral("PtMes")], NombreDelMes(hoy.month()));
    EXPECT_EQ(c[QStringLiteral("PtAnio")], QString::number(hoy.year()));
    EXPECT_EQ(c[QStringLiteral("PtFolio1")], QStringLiteral("00003/2025"));
    EXPECT_EQ(c[QStringLiteral("PtFolio2")], QStringLiteral("00012/2026 *"));
    EXPECT_EQ(c[QStringLiteral("PtFechaE2")], QStringLiteral("05/03/2026"));
    EXPECT_EQ(c[QStringLiteral("PtRemite2")], QStringLiteral("ANA O'BRIEN"));
    EXPECT_EQ(c[QStringLiteral("PtTipoDocto2")], QStringLiteral("OFICIO"));
    EXPECT_EQ(c[QStringLiteral("PtCargo2")], QStringLiteral("DIRECTORA"));
    EXPECT_EQ(c[QStringLiteral("Ptasuntoa2")], QStringLiteral("SOLICITA MOBILIARIO"));
    EXPECT_EQ(c[QStringLiteral("Ptasuntob2")], QString());
    EXPECT_EQ(c[QStringLiteral("Ptasuntoa1")], QStringLiteral("UNODOSTRES") + QString(237, QLatin1Char('x')));
    // The lone CR stays, read back as a line break.
    EXPECT_EQ(c[QStringLiteral("Ptasuntob1")], QStringLiteral("B\nC") + QString(243, QLatin1Char('y')));
    EXPECT_EQ(c[QStringLiteral("Ptasuntoc1")], QString(100, QLatin1Char('z')));
    EXPECT_EQ(c[QStringLiteral("Ptasuntof1")], QString());
    EXPECT_EQ(c[QStringLiteral("PtFolio3")], Vacio);
    EXPECT_TRUE(items().isEmpty());
    EXPECT_FALSE(m_forma->findChild<MensajeTemporal *>()->isVisible());
    EXPECT_TRUE(m_abiertos[0].startsWith(m_documentos.path()));
}

// Guards against a letter whose columns are too narrow, opened in LibreOffice as an office would: each line's
// number, folio (with the agenda's mark) and date stand whole on one line of text.
TEST_P(FrmRepSecTest, CadaLineaSeLeeEnUnRenglon)
{
    if (!libreOfficeInstalado())
        GTEST_SKIP() << "LibreOffice is not installed";
    if (GetParam() != Motor::Sqlite)
        GTEST_SKIP() << "the letter's layout does not depend on the database";
    m_s->sesion().Agenda.FoliosSeleccionados = true;
    m_s->sesion().Agenda.LstFoliosSeleccionados = {QStringLiteral("00012/2026 *")};
    abre();
    QTest::mouseClick(agenda, Qt::LeftButton);
    imprime();
    ASSERT_EQ(m_abiertos.size(), 1);
    const QStringList paginas = paginasEnLibreOffice(m_abiertos[0]);
    ASSERT_EQ(paginas.size(), 1);
    const QRegularExpression renglon(
        QStringLiteral("^\\s*1\\s+00012/2026 \\*\\s+05/03/2026\\s+ANA O'BRIEN\\s+OFICIO\\s"),
        QRegularExpression::MultilineOption);
    EXPECT_TRUE(renglon.match(paginas[0]).hasMatch()) << paginas[0].toStdString();
}

// Guards against an empty list refused (it gives the template unfilled, the date too) and against a second
// letter written over the first.
TEST_P(FrmRepSecTest, ListaVaciaDaLaPlantillaSinLlenar)
{
    abre();
    imprime();
    for (const auto &[nombre, valor] : campos())
        EXPECT_EQ(valor, Vacio) << nombre.toStdString();
    imprime();
    ASSERT_EQ(m_abiertos.size(), 2);
    EXPECT_NE(m_abiertos[0], m_abiertos[1]);
}

// Guards against failures reported as success, a missing template or matter without its cause, anything but the
// word processor's message when nothing opens the document, and the list lost on failure.
TEST_P(FrmRepSecTest, FallasConElMensajeDeWord)
{
    QTemporaryDir sinPlantillas;
    QTemporaryDir conTuberia;
    const QString tuberia = conTuberia.filePath(QStringLiteral("PtSecretario.docx"));
    const QString word = QStringLiteral("Error en la aplicación de Word");
    const struct {
        const char *caso;
        std::function<void()> prepara;
        QString causa; // the line under the word processor's message; none when empty
    } casos[] = {
        {"no template", [&] { m_s->sesion().carpetaPlantillas = sinPlantillas.path(); },
            QStringLiteral("PtSecretario.docx")},
        // open() would wait until somebody writes in the pipe: the screen would never answer again.
        {"a named pipe in the template's place",
            [&] {
                m_s->sesion().carpetaPlantillas = conTuberia.path();
                ASSERT_EQ(::mkfifo(QFile::encodeName(tuberia).constData(), 0660), 0);
            },
            tuberia + QStringLiteral(" es una tubería con nombre (FIFO), no un archivo")},
        {"nothing opens the document", [&] { m_abre = false; }, QString()},
        {"the matter deleted meanwhile",
            [&] { m_s->c().ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto WHERE Folio = '00012'")); },
            QStringLiteral("00012")},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        m_s->sesion().carpetaPlantillas.clear();
        m_abre = true;
        m_s->prompts().limpia();
        abre();
        agrega(QStringLiteral("00012"), QStringLiteral("2026"));
        caso.prepara();
        {
            VigiaDeEspera vigia(20000, QStringLiteral("the letter ") + QString::fromLatin1(caso.caso));
            imprime();
        }
        ASSERT_EQ(m_s->prompts().mostrados().size(), 1u);
        const auto &m = m_s->prompts().ultimo();
        EXPECT_EQ(m.icono, Prompts::Icono::Ninguno);
        EXPECT_EQ(m.titulo, QStringLiteral("VELTA"));
        if (caso.causa.isEmpty()) {
            EXPECT_EQ(m.texto, word);
        } else {
            EXPECT_TRUE(m.texto.startsWith(word + QLatin1Char('\r'))) << m.texto.toStdString();
            EXPECT_TRUE(m.texto.contains(caso.causa)) << m.texto.toStdString();
        }
        EXPECT_EQ(items(), QStringList({QStringLiteral("00012/2026")}));
        EXPECT_TRUE(QDir(m_documentos.path()).isEmpty());
        EXPECT_FALSE(m_forma->findChild<MensajeTemporal *>()->isVisible());
    }
}

// Guards against a list longer than the template's lines being half written.
TEST_P(FrmRepSecTest, MasAsuntosQueLineasSeRechaza)
{
    m_s->sesion().Agenda.FoliosSeleccionados = true;
    for (int i = 0; i < 16; ++i)
        m_s->sesion().Agenda.LstFoliosSeleccionados << QStringLiteral("00012/2026");
    abre();
    QTest::mouseClick(agenda, Qt::LeftButton);
    imprime();
    EXPECT_EQ(
        m_s->prompts().textos(), QStringList({QStringLiteral("La plantilla solo admite 15 asuntos, verifique. :(")}));
    EXPECT_TRUE(m_abiertos.isEmpty());
    EXPECT_TRUE(QDir(m_documentos.path()).isEmpty());
    EXPECT_EQ(items().size(), 16);
}

VELTA_EN_AMBOS_MOTORES(FrmRepSecTest);

} // namespace
