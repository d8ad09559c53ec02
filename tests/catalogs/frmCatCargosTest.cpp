#include "catalogs/frmCatCargos.h"
#include "app/MensajeTemporal.h"
#include "controls/Cajas.h"
#include "support/BannerDeEspera.h"
#include "support/SesionDePrueba.h"
#include "support/VigiaDeEspera.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <sqlite3.h>

namespace {

using Estado = PantallaCatalogo::Estado;
using R = Prompts::Respuesta;

// The seven browse buttons, CmdCierraGrid, CmdGuardar/CmdCancelar (visible), the key box, the description
// (editable) and the grid (visible), as one line per state.
struct Controles {
    bool siete, cierraGrid, agregar, cerrar, guardarVisible, claveHabilitada, descripcionEditable, rejilla;
    bool operator==(const Controles &) const = default;
};

class frmCatCargosTest : public ::testing::Test {
protected:
    void abre()
    {
        forma = std::make_unique<frmCatCargos>(s.sesion());
        forma->show();
        QApplication::setActiveWindow(forma.get());
        clave = forma->findChild<QLineEdit *>("MaskEdBox1");
        descripcion = forma->findChild<QLineEdit *>("txtFields1");
        rejilla = forma->findChild<QTableView *>("DGTodoElCatalogo");
        ASSERT_TRUE(clave && descripcion && rejilla);
    }

    QToolButton *boton(const char *nombre) { return forma->findChild<QToolButton *>(nombre); }
    void clic(const char *nombre)
    {
        QToolButton *b = boton(nombre);
        ASSERT_TRUE(b) << nombre;
        ASSERT_TRUE(b->isEnabled() && b->isVisible()) << nombre;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void tecleaClave(const QString &texto)
    {
        clave->setFocus();
        QTest::keyClick(clave, Qt::Key_Home);
        teclea(clave, texto);
    }
    void escribeDescripcion(const QString &texto) { escribeEn(descripcion, texto); }

    Controles controles()
    {
        bool siete = true;
        for (const char *n :
            {"CmdImprimir", "CmdBuscar", "CmdConsultaTodo", "CmdAgregar", "CmdCorregir", "CmdEliminar", "CmdCerrar"})
            siete = siete && boton(n)->isEnabled();
        return {siete, boton("CmdCierraGrid")->isEnabled(), boton("CmdAgregar")->isEnabled(),
            boton("CmdCerrar")->isEnabled(), boton("CmdGuardar")->isVisible() && boton("CmdCancelar")->isVisible(),
            clave->isEnabled(), !descripcion->isReadOnly(), rejilla->isVisible()};
    }

    QString descripcionGuardada(const QString &cve)
    {
        return s.c().valor("SELECT Descripcion FROM Cargos WHERE CveCargo = ?", {cve}).toString();
    }
    int cargos() { return s.c().valor("SELECT COUNT(*) FROM Cargos").toInt(); }

    void vaciaCargos()
    {
        s.c().ejecuta("DELETE FROM Funcionarios");
        s.c().ejecuta("DELETE FROM Cargos");
    }

    static constexpr Controles Vacio{false, false, true, true, false, false, false, false};
    static constexpr Controles Consulta{true, false, true, true, false, false, false, false};
    static constexpr Controles Alta{false, false, false, false, true, true, true, false};
    static constexpr Controles Correccion{false, false, false, false, true, false, true, false};
    static constexpr Controles Rejilla{false, true, false, true, false, false, false, true};

    SesionDePrueba s;
    std::unique_ptr<frmCatCargos> forma;
    QLineEdit *clave = nullptr;
    QLineEdit *descripcion = nullptr;
    QTableView *rejilla = nullptr;
};

void PrintTo(const Controles &c, std::ostream *os)
{
    *os << "{siete " << c.siete << ", cierraGrid " << c.cierraGrid << ", agregar " << c.agregar << ", cerrar "
        << c.cerrar << ", guardar " << c.guardarVisible << ", clave " << c.claveHabilitada << ", descripcion "
        << c.descripcionEditable << ", rejilla " << c.rejilla << "}";
}

// Guards against a wrong enabling of any control on the way through every state, and against the frame's
// captions drifting.
TEST_F(frmCatCargosTest, EstadosDesdeLaCargaHastaLaRejilla)
{
    s.c().ejecuta("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('002', 'JEFE')");
    abre();
    EXPECT_EQ(forma->windowTitle(), "Actualización al catálogo de Cargos");
    EXPECT_EQ(forma->findChild<QGroupBox *>("Frame1")->title(), "Cargo");
    EXPECT_EQ(forma->findChild<QLabel *>("lblLabels0")->text(), "Clave");
    EXPECT_EQ(forma->findChild<QLabel *>("lblLabels1")->text(), "Nombre");
    EXPECT_EQ(boton("CmdGuardar")->text(), "&Guargar");
    EXPECT_EQ(boton("CmdCerrar")->toolTip(), "Cerrar esta panatalla");
    EXPECT_EQ(descripcion->maxLength(), 80);
    EXPECT_FALSE(forma->windowFlags() & Qt::WindowCloseButtonHint);

    EXPECT_EQ(forma->estado(), Estado::Consulta);
    EXPECT_EQ(controles(), Consulta);
    EXPECT_EQ(clave->text(), "001");
    EXPECT_EQ(descripcion->text(), "DIRECTOR");
    EXPECT_TRUE(forma->ModoEdicion().isEmpty());

    clic("CmdAgregar");
    EXPECT_EQ(controles(), Alta);
    EXPECT_EQ(forma->ModoEdicion(), "1");
    EXPECT_EQ(TextoConBlancos(clave), "   ");
    EXPECT_TRUE(descripcion->text().isEmpty());
    EXPECT_TRUE(clave->hasFocus());
    clic("CmdCancelar");
    EXPECT_EQ(controles(), Consulta);
    EXPECT_EQ(clave->text(), "001");
    EXPECT_EQ(descripcion->text(), "DIRECTOR");
    EXPECT_EQ(forma->ModoEdicion(), "1");

    clic("CmdCorregir");
    EXPECT_EQ(controles(), Correccion);
    EXPECT_EQ(forma->ModoEdicion(), "2");
    EXPECT_TRUE(descripcion->hasFocus());
    clic("CmdCancelar");

    clic("CmdConsultaTodo");
    EXPECT_EQ(controles(), Rejilla);
    EXPECT_EQ(forma->findChild<QLabel *>("TituloRejilla")->text(), "Catálogo de Cargos");
    const QAbstractItemModel *m = rejilla->model();
    ASSERT_EQ(m->columnCount(), 2);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Clave");
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Descripción");
    EXPECT_EQ(rejilla->columnWidth(0), 1000 / 15);
    EXPECT_EQ(rejilla->columnWidth(1), 6000 / 15);
    EXPECT_EQ(rejilla->editTriggers(), QAbstractItemView::NoEditTriggers);
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(m->index(1, 1)).center());
    clic("CmdCierraGrid");
    EXPECT_EQ(controles(), Consulta);
    EXPECT_EQ(clave->text(), "002");
    EXPECT_EQ(descripcion->text(), "JEFE");
    EXPECT_EQ(forma->claveGuardada(), QVariantList{"002"});

    // Cerrar stays open in the grid and closes the screen.
    clic("CmdConsultaTodo");
    clic("CmdCerrar");
    EXPECT_FALSE(forma->isVisible());
    EXPECT_TRUE(s.prompts().vacio());
}

// Guards against a row stored under the key as typed, a duplicate written or not refused as the frame says,
// and a save of an untouched key box doing anything.
TEST_F(frmCatCargosTest, AltaGuardaLaClaveRellenaYRechazaLaExistente)
{
    abre();
    clic("CmdAgregar");
    clic("CmdGuardar"); // nothing typed
    EXPECT_TRUE(s.prompts().vacio());
    EXPECT_EQ(controles(), Alta);
    EXPECT_TRUE(clave->hasFocus());
    EXPECT_EQ(cargos(), 1);

    tecleaClave("1");
    escribeDescripcion("OTRO");
    clic("CmdGuardar");
    ASSERT_EQ(s.prompts().mostrados().size(), 1u);
    EXPECT_EQ(s.prompts().ultimo().texto, "Clave existente en el catálogo, modifique los datos y vuelva a intentar...");
    EXPECT_EQ(s.prompts().ultimo().titulo, "VELTA");
    EXPECT_EQ(controles(), Alta);
    EXPECT_EQ(TextoConBlancos(clave), "   ");
    EXPECT_TRUE(descripcion->text().isEmpty());
    EXPECT_EQ(descripcionGuardada("001"), "DIRECTOR");
    s.prompts().limpia();

    tecleaClave("7");
    escribeDescripcion("Jefa de Oficina (O'Brien)");
    clic("CmdGuardar");
    EXPECT_EQ(s.prompts().textos(), QStringList{"Registro añadido"});
    EXPECT_EQ(controles(), Consulta);
    EXPECT_EQ(descripcionGuardada("007"), "Jefa de Oficina (O'Brien)");
    // The key box shows the stored key, and the correction addresses it.
    EXPECT_EQ(clave->text(), "007");
    clic("CmdCorregir");
    escribeDescripcion("JEFA DE OFICINA");
    clic("CmdGuardar");
    EXPECT_EQ(s.prompts().ultimo().texto, "Registro actualizado");
    EXPECT_EQ(descripcionGuardada("007"), "JEFA DE OFICINA");
    EXPECT_EQ(cargos(), 2);
}

// Guards against the search padding wrongly, and a miss or a cancelled box changing the record shown.
TEST_F(frmCatCargosTest, BusquedaRellenaLaRespuesta)
{
    s.c().ejecuta("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('007', 'SIETE')");
    s.c().ejecuta("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('234', 'DOSCIENTOS')");
    abre();
    struct Caso {
        std::optional<QString> respuesta;
        const char *clave; // shown afterwards
        bool inexistente;
    } casos[] = {
        {QString("7"), "007", false},
        {QString("1234"), "234", false},
        {QString("8"), "234", true},
        {std::nullopt, "234", false},
        {QString(""), "234", false},
    };
    for (const Caso &c : casos) {
        s.prompts().limpia();
        s.prompts().escribe(c.respuesta);
        clic("CmdBuscar");
        EXPECT_EQ(clave->text(), c.clave);
        EXPECT_EQ(forma->claveGuardada(), QVariantList{QString(c.clave)});
        EXPECT_EQ(s.prompts().mostrados().front().texto, "Introduzca la clave del cargo:");
        EXPECT_EQ(s.prompts().mostrados().size(), c.inexistente ? 2u : 1u);
        if (c.inexistente) {
            EXPECT_EQ(s.prompts().ultimo().texto, "Clave inexistente en el catálogo");
        }
        EXPECT_EQ(controles(), Consulta);
    }
}

// Guards against deleting a job title that an official or a matter holds, a delete without the question,
// and a wrong state after deleting the last row.
TEST_F(frmCatCargosTest, EliminaConGuardiasPreguntaYRecarga)
{
    s.c().ejecuta("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('005', 'EN UN ASUNTO')");
    s.c().ejecuta("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('009', 'LIBRE')");
    s.c().ejecuta(
        "INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt, CveCargo) VALUES ('00001', '2026', '001', '005')");
    abre();
    const QString rechazo = "Imposible eliminar Cargo por existir registros almacenados con esta clave en otras tablas";
    for (const char *cve : {"1", "5"}) { // an official's, a matter's
        s.prompts().limpia();
        s.prompts().escribe(QString(cve));
        clic("CmdBuscar");
        clic("CmdEliminar");
        EXPECT_EQ(s.prompts().textos(), (QStringList{"Introduzca la clave del cargo:", rechazo})) << cve;
    }
    s.prompts().limpia();
    s.prompts().escribe(QString("9"));
    s.prompts().responde(R::Cancelar);
    clic("CmdBuscar");
    clic("CmdEliminar");
    EXPECT_EQ(s.prompts().ultimo().texto, "Confirma la eliminación de la clave 009 ?");
    EXPECT_EQ(cargos(), 3);
    s.prompts().responde(R::Aceptar);
    clic("CmdEliminar");
    EXPECT_EQ(s.prompts().ultimo().texto, "Registro eliminado");
    EXPECT_EQ(cargos(), 2);
    EXPECT_EQ(clave->text(), "001");
    EXPECT_EQ(controles(), Consulta);

    // The last row: Empty, its values still shown.
    s.c().ejecuta("DELETE FROM DetalleDelAsunto");
    s.c().ejecuta("DELETE FROM Funcionarios");
    s.c().ejecuta("DELETE FROM Cargos WHERE CveCargo = '001'");
    s.prompts().escribe(QString("5"));
    s.prompts().responde(R::Aceptar);
    clic("CmdBuscar");
    clic("CmdEliminar");
    EXPECT_EQ(cargos(), 0);
    EXPECT_EQ(controles(), Vacio);
    EXPECT_EQ(clave->text(), "005");
    EXPECT_EQ(descripcion->text(), "EN UN ASUNTO");
}

// Guards against the empty table's Cancelar leaving buttons off, and against a correction or delete with no
// record reporting success.
TEST_F(frmCatCargosTest, TablaVaciaCancelarYOperacionesSinRegistro)
{
    vaciaCargos();
    abre();
    EXPECT_EQ(controles(), Vacio);
    EXPECT_EQ(TextoConBlancos(clave), "   ");
    EXPECT_TRUE(descripcion->text().isEmpty());

    clic("CmdAgregar");
    clic("CmdCancelar");
    EXPECT_EQ(controles(), Consulta);
    EXPECT_TRUE(descripcion->text().isEmpty());

    clic("CmdCorregir");
    escribeDescripcion("NADA");
    clic("CmdGuardar");
    EXPECT_EQ(s.prompts().textos(), QStringList{"Clave inexistente en el catálogo"});
    EXPECT_EQ(controles(), Vacio);

    clic("CmdAgregar");
    clic("CmdCancelar");
    s.prompts().limpia();
    clic("CmdEliminar");
    EXPECT_EQ(s.prompts().textos(), QStringList{"Clave inexistente en el catálogo"});
    EXPECT_EQ(controles(), Vacio);
    EXPECT_EQ(cargos(), 0);
}

// Guards against a database failure closing the screen, losing its state or showing a raw error.
TEST_F(frmCatCargosTest, FallasDeLaBaseSeMuestranYElEstadoQueda)
{
    abre();
    s.c().ejecuta("CREATE TRIGGER NoAltas BEFORE INSERT ON Cargos BEGIN SELECT RAISE(ABORT, 'sin altas'); END");
    clic("CmdAgregar");
    tecleaClave("3");
    escribeDescripcion("TRES");
    clic("CmdGuardar");
    ASSERT_EQ(s.prompts().mostrados().size(), 1u);
    EXPECT_TRUE(s.prompts().ultimo().texto.startsWith(Mensajes::NoSeAlmacenoReporte + "\r\r"));
    EXPECT_TRUE(s.prompts().ultimo().texto.endsWith("sin altas"));
    EXPECT_EQ(controles(), Alta);
    EXPECT_EQ(descripcion->text(), "TRES");
    clic("CmdCancelar");

    s.c().ejecuta("ALTER TABLE Cargos RENAME TO CargosViejos");
    s.prompts().limpia();
    s.prompts().escribe(QString("1"));
    clic("CmdBuscar");
    ASSERT_EQ(s.prompts().mostrados().size(), 2u);
    EXPECT_TRUE(s.prompts().ultimo().texto.startsWith("No fue posible consultar el catálogo.\r\r"));
    EXPECT_EQ(controles(), Consulta);
    EXPECT_EQ(clave->text(), "001");
}

// Guards against Esc or the window's close leaving a screen that has no close box, and against the
// description's case being changed.
TEST_F(frmCatCargosTest, SinCajaDeControlYDescripcionConSuCaso)
{
    abre();
    QTest::keyClick(forma.get(), Qt::Key_Escape);
    EXPECT_TRUE(forma->isVisible());
    forma->close();
    EXPECT_TRUE(forma->isVisible());
    clic("CmdCorregir");
    escribeDescripcion("Director de Área");
    EXPECT_EQ(descripcion->text(), "Director de Área");
}

// Another program holding the database file locked (a raw SQLite connection in a write transaction), and what
// the user sees of the save meanwhile: every paint of a wait banner, when and with which caption. The paint
// that `libera` names (from 1) ends the other program's transaction, as a user may see it happen.
class ArchivoBloqueado : public BannerDeEspera {
public:
    ArchivoBloqueado(const QString &ruta, int libera)
        : BannerDeEspera(
            libera, [this] { bloqueado = sqlite3_exec(m_bd, "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK; })
    {
        sqlite3_open_v2(QFile::encodeName(ruta).constData(), &m_bd, SQLITE_OPEN_READWRITE, nullptr);
        bloqueado = sqlite3_exec(m_bd, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~ArchivoBloqueado() override { sqlite3_close_v2(m_bd); }

    bool bloqueado = false;

private:
    sqlite3 *m_bd = nullptr;
};

// Guards against a screen frozen without a word while another program holds the database file (the save
// blocks the screen's thread for the whole wait): the banner is painted before the wait starts and through it,
// the save goes through when the file is freed, and otherwise fails at its limit with a message naming the file.
TEST_F(frmCatCargosTest, ArchivoBloqueadoMuestraLaEsperaYNombraElArchivo)
{
    const QString ruta = s.base().configuracion().ruta;
    const struct {
        const char *caso;
        int libera; // the banner paint that frees the file; 0: never
        int espera; // the save's limit
        QString clave;
    } casos[] = {{"freed while waiting", 4, LimiteHolgadoMs, QStringLiteral("008")},
        {"never freed", 0, 1500, QStringLiteral("009")}};
    abre();
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        s.sesion().conexion().tiempoDeEspera(caso.espera);
        s.prompts().limpia();
        clic("CmdAgregar");
        tecleaClave(caso.clave);
        escribeDescripcion(QStringLiteral("ASESOR"));
        ArchivoBloqueado otro(ruta, caso.libera);
        ASSERT_TRUE(otro.bloqueado);
        qint64 fin = 0;
        {
            VigiaDeEspera vigia(caso.espera, QStringLiteral("the save of a position"));
            clic("CmdGuardar");
            fin = otro.ahora();
            EXPECT_TRUE(dentroDelLimite(vigia.transcurrido(), caso.espera));
            if (caso.libera) {
                EXPECT_TRUE(terminoAlLiberarse(vigia.transcurrido(), caso.espera));
            }
        }
        // Painted again and again while the save waited, and gone with the wait.
        ASSERT_GE(otro.pintados.size(), 4);
        EXPECT_EQ(otro.leyenda, QStringLiteral("La base de datos está ocupada"));
        for (const MensajeTemporal *banner : forma->findChildren<MensajeTemporal *>())
            EXPECT_FALSE(banner->isWindow()) << "the banner must go with the wait";
        if (caso.libera) {
            EXPECT_EQ(s.prompts().textos(), QStringList{"Registro añadido"});
            EXPECT_EQ(descripcionGuardada(caso.clave), QStringLiteral("ASESOR"));
        } else {
            // Up before the wait began: from its first paint to the save's return the whole limit passed.
            EXPECT_GE(fin - otro.pintados.front(), caso.espera) << "the banner must show as the wait starts";
            // Still painted late in the wait, not only as it began (half the limit: a step of the wait may
            // oversleep on a busy machine).
            EXPECT_GE(otro.pintados.back(), caso.espera / 2);
            ASSERT_EQ(s.prompts().mostrados().size(), 1u);
            EXPECT_TRUE(s.prompts().ultimo().texto.contains(
                QStringLiteral("Otro programa o estación de trabajo tiene bloqueada la base de datos ") + ruta))
                << s.prompts().ultimo().texto.toStdString();
            EXPECT_EQ(descripcionGuardada(caso.clave), QString());
            clic("CmdCancelar");
        }
    }
}

} // namespace
