#include "admin/FrmCatOpciones.h"
#include "admin/FrmCatRol_Opcion.h"
#include "admin/FrmCatRoles.h"
#include "admin/FrmCatUsuarios.h"
#include "catalogs/FrmCatAreas.h"
#include "catalogs/FrmCatAreasInternas.h"
#include "catalogs/FrmCatCategoriaAsuntos.h"
#include "catalogs/FrmCatCtba.h"
#include "catalogs/FrmCatDependencias.h"
#include "catalogs/FrmCatEstadosRepublica.h"
#include "catalogs/FrmCatEstatusAsunto.h"
#include "catalogs/FrmCatFuncionarios.h"
#include "catalogs/FrmCatGenero.h"
#include "catalogs/FrmCatInstruccionAsunto.h"
#include "catalogs/FrmCatLocalidades.h"
#include "catalogs/FrmCatLugarDeRecepcion.h"
#include "catalogs/FrmCatMunicipios.h"
#include "catalogs/FrmCatOrigenDocto.h"
#include "catalogs/FrmCatPrioridadAsunto.h"
#include "catalogs/FrmCatSuscriptorFrecuente.h"
#include "catalogs/FrmCatTipoAsuntos.h"
#include "catalogs/FrmCatTipoDocto.h"
#include "catalogs/frmCatAnio.h"
#include "catalogs/frmCatCargos.h"
#include "controls/CmbMuniLoca.h"
#include "support/PantallaDePrueba.h"
#include "support/SesionDePrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace {

using R = Prompts::Respuesta;

// What one case leaves: the controls that empty (every other one keeps what it showed) and the control that
// takes the focus ("CmdGuardar": the focus stays on the button pressed).
struct Resultado {
    QStringList vacios;
    const char *foco = "CmdGuardar";
};
const QStringList Todos{QStringLiteral("*")};

struct CasoRechazo {
    const char *pantalla;
    FabricaDePantalla crea;
    const char *padre; // the parent's key a child catalog is opened for
    // Rows written before the screen opens, so that `existente` (typed into the key box; empty: the proposed
    // key) is stored already.
    QStringList preparaExistente;
    const char *existente;
    std::optional<Resultado> sinClave; // Guardar with nothing typed into the key box; none: not this screen's
    std::optional<Resultado> claveExistente;
    // The table left with one row that the screen may delete, and what the fields show once it is deleted; none:
    // the screen never deletes its last row.
    QStringList preparaUltima;
    std::optional<Resultado> ultimaBaja;
    std::optional<QStringList> preparaSinClave = std::nullopt; // none: preparaExistente
};

const char *const SinFuncionarios = "DELETE FROM Funcionarios";

std::vector<CasoRechazo> casos()
{
    // The frame of the classification catalogs: the key and the text boxes empty, the lists keep their picks.
    const Resultado Textos{{"MaskEdBox1", "txtFields1"}, "MaskEdBox1"};
    const Resultado Conserva{};
    return {
        {"frmCatCargos", fabrica<frmCatCargos>(), "", {}, "1", Textos, Textos,
            {SinFuncionarios, "DELETE FROM Cargos",
                "INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('500', 'ÚNICO')"},
            Conserva},
        {"FrmCatDependencias", fabrica<FrmCatDependencias>(), "", {}, "1", Textos, Textos,
            {SinFuncionarios, "DELETE FROM Dependencias",
                "INSERT INTO Dependencias (CveDependencia, Nombre) VALUES ('500', 'ÚNICA')"},
            Conserva},
        {"FrmCatEstatusAsunto", fabrica<FrmCatEstatusAsunto>(), "", {}, "CAPTURADO",
            Resultado{{"txtFields0", "txtFields1"}, "txtFields0"},
            Resultado{{"txtFields0", "txtFields1"}, "txtFields0"},
            {"DELETE FROM EstatusAsunto",
                "INSERT INTO EstatusAsunto (CveEstatusAsunto, Descripcion) VALUES ('ULTIMO', 'ÚLTIMO')"},
            Conserva},
        {"FrmCatInstruccionAsunto", fabrica<FrmCatInstruccionAsunto>(), "", {}, "C", Textos, Textos,
            {"DELETE FROM InstruccionAsunto",
                "INSERT INTO InstruccionAsunto (CveInstruccionAsunto, Descripcion) VALUES ('Z', 'ÚLTIMA')"},
            Conserva},
        {"FrmCatPrioridadAsunto", fabrica<FrmCatPrioridadAsunto>(), "", {}, "1", Textos, Textos,
            {"DELETE FROM PrioridadAsunto",
                "INSERT INTO PrioridadAsunto (CvePrioridadAsunto, Descripcion) VALUES ('9', 'ÚLTIMA')"},
            Conserva},
        {"FrmCatGenero", fabrica<FrmCatGenero>(), "", {}, "H", Textos, Textos,
            {SinFuncionarios, "DELETE FROM Genero", "INSERT INTO Genero (CveGenero, Descripcion) VALUES ('X', 'OTRO')"},
            Conserva},
        {"FrmCatOrigenDocto", fabrica<FrmCatOrigenDocto>(), "", {}, "26", Textos, Textos,
            {"DELETE FROM OrigenDocto", "INSERT INTO OrigenDocto (CveOrigenDocto, Descripcion) VALUES ('50', 'ÚNICO')"},
            Conserva},
        // The article list keeps its pick.
        {"FrmCatTipoDocto", fabrica<FrmCatTipoDocto>(), "", {}, "02", Textos, Textos,
            {"DELETE FROM TipoDocto",
                "INSERT INTO TipoDocto (CveTipoDocto, Descripcion, GeneroDocto) VALUES ('50', 'ÚNICO', 'la')"},
            Conserva},
        {"FrmCatCategoriaAsuntos", fabrica<FrmCatCategoriaAsuntos>(), "", {}, "06", Textos, Textos,
            {"DELETE FROM TipoAsuntos", "DELETE FROM CategoriaAsuntos",
                "INSERT INTO CategoriaAsuntos (CveCatAsunto, Descripcion) VALUES ('50', 'ÚNICA')"},
            Conserva},
        {"FrmCatTipoAsuntos", fabrica<FrmCatTipoAsuntos>(), "06", {}, "07", Textos, Textos,
            {"DELETE FROM TipoAsuntos",
                "INSERT INTO TipoAsuntos (CveTipoAsunto, CveCatAsunto, Descripcion) VALUES ('50', '06', 'ÚNICO')"},
            Conserva},
        {"FrmCatMunicipios", fabrica<FrmCatMunicipios>(), "", {}, "087", Textos, Textos,
            {SinFuncionarios, "DELETE FROM Localidades", "DELETE FROM Municipios",
                "INSERT INTO Municipios (CveMunicipio, Nombre) VALUES ('500', 'ÚNICO')"},
            Conserva},
        {"FrmCatLocalidades", fabrica<FrmCatLocalidades>(), "087", {}, "0001", Textos, Textos,
            {SinFuncionarios, "DELETE FROM Localidades",
                "INSERT INTO Localidades (CveLocalidad, CveMunicipio, Nombre) VALUES ('5000', '087', 'ÚNICA')"},
            Conserva},
        {"FrmCatEstadosRepublica", fabrica<FrmCatEstadosRepublica>(), "", {}, "KX", Textos, Textos,
            {"DELETE FROM EstadosRepublica",
                "INSERT INTO EstadosRepublica (CveEstadoRepublica, Nombre) VALUES ('ZZ', 'ÚNICO')"},
            Conserva},
        // The key only the database gives: nothing to refuse.
        {"FrmCatLugarDeRecepcion", fabrica<FrmCatLugarDeRecepcion>(), "", {}, "", std::nullopt, std::nullopt,
            {"DELETE FROM LugaresRecepcion",
                "INSERT INTO LugaresRecepcion (IdLugarDeRecepcion, Descripcion) VALUES ('500', 'ÚNICO')"},
            Conserva},
        // No key typed: all seven fields; a key found stored: all but the rows to recover and the first folio.
        {"FrmCatAreas", fabrica<FrmCatAreas>(), "", {}, "001",
            Resultado{{"MaskEdBox1", "txtFields1", "txtFields2", "txtFields3", "Combo1", "MskRegARecuperar",
                          "MskFolioInicial"},
                "MaskEdBox1"},
            Resultado{{"MaskEdBox1", "txtFields1", "txtFields2", "txtFields3", "Combo1"}, "MaskEdBox1"},
            {"DELETE FROM Usuarios", SinFuncionarios, "DELETE FROM AreasInternas", "DELETE FROM Areas",
                "INSERT INTO Areas (CveArea, Nombre, Domicilio, Telefono, TipoArea, Iniciales, RegsARecuperar, "
                "FolioInicial) VALUES ('500', 'ÚNICA', '', '', 'NORMAL', 'U', 10, '00001')"},
            Conserva},
        // A refused proposal shows the area's first internal area (see FrmCatAreasInternasTest); the screen's own
        // check takes an empty key.
        {"FrmCatAreasInternas", fabrica<FrmCatAreasInternas>(), "",
            {"INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('001', '999', 'ÚLTIMA', "
             "'')"},
            "", std::nullopt, std::nullopt,
            {"DELETE FROM Usuarios", "DELETE FROM AreasInternas WHERE CveArea = '001'",
                "INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('001', '500', "
                "'ÚNICA', '')"},
            Conserva},
        // A key found stored shows the first work centre instead of what was typed (see FrmCatCtbaTest).
        {"FrmCatCtba", fabrica<FrmCatCtba>(), "", {}, "", std::nullopt, std::nullopt,
            {"INSERT INTO Ctba (CT, CveMunicipio, CveLocalidad, Nombre) VALUES ('25DJN0001A', '087', '0001', 'ÚNICO')"},
            Conserva},
        // No key typed: nothing happens. A key found stored: the key, the name and the e-mail.
        {"FrmCatFuncionarios", fabrica<FrmCatFuncionarios>(), "", {}, "001", Conserva,
            Resultado{{"MaskEdBox1", "txtFields1", "txtFields2"}, "MaskEdBox1"},
            {SinFuncionarios,
                "INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea, CveDependencia, CveCargo, CveGenero,"
                " Activo, CveMunicipio, CveLocalidad) VALUES ('500', 'ÚNICO', '001', '001', '001', 'M', 'SI', '087',"
                " '0001')"},
            Conserva},
        // The proposal taken: the key, the three text boxes and the place empty, the two lists stay; then the
        // key left untyped does nothing.
        {"FrmCatSuscriptorFrecuente", fabrica<FrmCatSuscriptorFrecuente>(), "",
            {"INSERT INTO SuscriptorFrecuente (CveSuscriptorF, CveArea, Nombre) VALUES ('999', '001', 'A')",
                "INSERT INTO SuscriptorFrecuente (CveSuscriptorF, CveArea, Nombre) VALUES ('000', '001', 'B')"},
            "", Conserva,
            Resultado{{"MaskEdBox1", "txtFields1", "txtFields2", "txtFields3", "CmbMuniLocaSuscriptorF"}, "MaskEdBox1"},
            {"INSERT INTO SuscriptorFrecuente (CveSuscriptorF, CveArea, Nombre, EsFrecuente, Genero, CveMunicipio,"
             " CveLocalidad) VALUES ('005', '001', 'ÚNICO', 'SI', 'M', '087', '0001')"},
            Conserva},
        // Every field, the four lists included, in both refusals. The last active administrator is never deleted,
        // and every user is listed: the last listed user stays.
        {"FrmCatUsuarios", fabrica<FrmCatUsuarios>(), "", {}, "prueba", Resultado{Todos, "MaskEdBox1"},
            Resultado{Todos, "MaskEdBox1"}, {}, std::nullopt},
        {"FrmCatRoles", fabrica<FrmCatRoles>(), "", {}, "rol01", Resultado{Todos, "txtFields0"},
            Resultado{Todos, "txtFields0"},
            {"DELETE FROM Usuarios", "DELETE FROM Rol_Opcion", "DELETE FROM Roles",
                "INSERT INTO Roles (ClaveRol, Descripcion) VALUES ('rol09', 'ÚNICO')"},
            Resultado{Todos}},
        // A grant the role has stays shown; with its last grant gone the list shows none.
        {"FrmCatRol_Opcion", fabrica<FrmCatRol_Opcion>(), "rol01",
            {"INSERT INTO Opciones (Menu, Descripcion) VALUES ('MnuPrueba', 'PRUEBA')",
                "INSERT INTO Rol_Opcion (ClaveRol, Menu) VALUES ('rol01', 'MnuPrueba')"},
            "", Conserva, Conserva,
            {"INSERT INTO Opciones (Menu, Descripcion) VALUES ('MnuPrueba', 'PRUEBA')", "DELETE FROM Rol_Opcion",
                "INSERT INTO Rol_Opcion (ClaveRol, Menu) VALUES ('rol01', 'MnuPrueba')"},
            Resultado{{"cboMenu"}},
            QStringList{"INSERT INTO Opciones (Menu, Descripcion) VALUES ('MnuPrueba', 'PRUEBA')"}},
        {"FrmCatOpciones", fabrica<FrmCatOpciones>(), "",
            {"INSERT INTO Opciones (Menu, Descripcion) VALUES ('MnuPrueba', 'PRUEBA')"}, "MnuPrueba",
            Resultado{Todos, "txtFields0"}, Resultado{Todos, "txtFields0"},
            {"DELETE FROM Rol_Opcion", "DELETE FROM Opciones",
                "INSERT INTO Opciones (Menu, Descripcion) VALUES ('MnuPrueba', 'PRUEBA')"},
            Conserva},
    };
}

class RechazosDeClave : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG no está definida";
    }

    void abre(const CasoRechazo &caso, const QStringList &prepara)
    {
        p.forma.reset();
        s = std::make_unique<SesionDePrueba>(GetParam());
        for (const QString &sql : prepara)
            s->c().ejecuta(sql);
        p.muestra(caso.crea(s->sesion(), QString::fromUtf8(caso.padre)));
    }

    // The key control and every field but the parent's key, by name.
    QList<QWidget *> controles() const
    {
        const DescripcionCatalogo &d = p.forma->descripcion();
        QList<QWidget *> r{p.forma->findChild<QWidget *>(d.clave.control)};
        for (const CampoCatalogo &campo : d.campos)
            if (d.columnasClave.size() < 2 || campo.columna != d.columnasClave.first())
                r << p.forma->findChild<QWidget *>(campo.control);
        return r;
    }

    static QString texto(QWidget *w)
    {
        if (auto *lugar = qobject_cast<CmbMuniLoca *>(w))
            return lugar->ClaveMunicipio().isEmpty() && lugar->ClaveLocalidad().isEmpty()
                ? QString()
                : lugar->ClaveMunicipio() + QLatin1Char('/') + lugar->ClaveLocalidad();
        if (auto *lista = qobject_cast<QComboBox *>(w))
            return lista->currentText();
        return static_cast<QLineEdit *>(w)->text().trimmed();
    }

    QHash<QString, QString> muestra() const
    {
        QHash<QString, QString> r;
        for (QWidget *w : controles())
            r.insert(w->objectName(), texto(w));
        return r;
    }

    // Gives every open field a value, as a user would: text typed, the last item of a list picked, a place
    // picked.
    void llena()
    {
        const DescripcionCatalogo &d = p.forma->descripcion();
        for (const CampoCatalogo &campo : d.campos) {
            QWidget *w = p.forma->findChild<QWidget *>(campo.control);
            if (!w->isEnabled() || !w->isVisible())
                continue;
            if (auto *lugar = qobject_cast<CmbMuniLoca *>(w)) {
                eligeClave(lugar->findChild<QWidget *>(QStringLiteral("CmbMunicipios")), QStringLiteral("087"));
                eligeClave(lugar->findChild<QWidget *>(QStringLiteral("CmbLocalidades")), QStringLiteral("0001"));
            } else if (auto *lista = qobject_cast<QComboBox *>(w)) {
                if (lista->count() > 0 && lista->currentIndex() != lista->count() - 1)
                    eligeDeLaLista(lista, lista->count() - 1);
            } else if (auto *caja = qobject_cast<QLineEdit *>(w); caja && !caja->isReadOnly()) {
                escribeEn(caja, !campo.mascara.isEmpty() ? QStringLiteral("7") : QStringLiteral("TECLEADO"));
            }
        }
    }

    // Compares what the screen shows with what it showed before, control by control.
    void revisa(const QHash<QString, QString> &antes, const Resultado &esperado, bool conFoco = true)
    {
        for (QWidget *w : controles()) {
            const QString nombre = w->objectName();
            if (esperado.vacios == Todos || esperado.vacios.contains(nombre))
                EXPECT_EQ(texto(w), QString()) << nombre.toStdString() << " should empty";
            else
                EXPECT_EQ(texto(w), antes.value(nombre)) << nombre.toStdString() << " should stay";
        }
        if (!conFoco)
            return;
        QWidget *foco = QApplication::focusWidget();
        QWidget *esperadoW = p.forma->findChild<QWidget *>(QString::fromUtf8(esperado.foco));
        ASSERT_TRUE(esperadoW) << esperado.foco;
        EXPECT_TRUE(foco && (foco == esperadoW || esperadoW->isAncestorOf(foco)))
            << "focus on " << (foco ? foco->objectName().toStdString() : "nothing") << ", not " << esperado.foco;
    }

    int filas() const
    {
        return s->c().valor(QStringLiteral("SELECT COUNT(*) FROM ") + p.forma->descripcion().tabla).toInt();
    }

    std::unique_ptr<SesionDePrueba> s;
    PantallaDePrueba p;
};

// Guards against a refused save clearing more or less than the screen's own rule says (typed values lost, lists
// left picked where they empty, the place left picked), against the focus going elsewhere, and against a
// delete of the last row leaving shown what the screen empties, or emptying what it keeps.
TEST_P(RechazosDeClave, CadaPantallaConSuRegla)
{
    for (const CasoRechazo &caso : casos()) {
        SCOPED_TRACE(caso.pantalla);
        if (caso.claveExistente) {
            SCOPED_TRACE("clave existente");
            abre(caso, caso.preparaExistente);
            const int antes = filas();
            p.clic(QStringLiteral("CmdAgregar"));
            llena();
            if (*caso.existente)
                escribeEn(p.forma->findChild<QWidget *>(p.forma->descripcion().clave.control),
                    QString::fromUtf8(caso.existente));
            const auto mostrado = muestra();
            s->prompts().limpia();
            p.clic(QStringLiteral("CmdGuardar"));
            EXPECT_EQ(s->prompts().textos().size(), 1);
            EXPECT_TRUE(s->prompts().ultimo().texto.startsWith(QStringLiteral("Clave ")))
                << s->prompts().ultimo().texto.toStdString();
            EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Alta);
            EXPECT_EQ(filas(), antes);
            revisa(mostrado, *caso.claveExistente);
            p.forma.reset();
        }
        if (caso.sinClave) {
            SCOPED_TRACE("sin clave");
            abre(caso, caso.preparaSinClave.value_or(caso.preparaExistente));
            const int antes = filas();
            p.clic(QStringLiteral("CmdAgregar"));
            if (p.forma->descripcion().clave.origen == OrigenClave::Propuesta) {
                // The proposal is taken: the key box opens for typing, empty.
                p.clic(QStringLiteral("CmdGuardar"));
            }
            llena();
            const auto mostrado = muestra();
            s->prompts().limpia();
            p.clic(QStringLiteral("CmdGuardar"));
            EXPECT_TRUE(s->prompts().vacio()) << s->prompts().textos().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Alta);
            EXPECT_EQ(filas(), antes);
            revisa(mostrado, *caso.sinClave);
            p.forma.reset();
        }
        if (caso.ultimaBaja) {
            SCOPED_TRACE("última baja");
            abre(caso, caso.preparaUltima);
            ASSERT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Consulta);
            const auto mostrado = muestra();
            s->prompts().limpia();
            s->prompts().responde(R::Aceptar);
            p.clic(QStringLiteral("CmdEliminar"));
            EXPECT_EQ(s->prompts().ultimo().texto, QStringLiteral("Registro eliminado"));
            EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Vacio);
            revisa(mostrado, *caso.ultimaBaja, false);
            for (const char *b : {"CmdImprimir", "CmdBuscar", "CmdConsultaTodo", "CmdCorregir", "CmdEliminar"})
                EXPECT_FALSE(p.boton(QString::fromUtf8(b))->isEnabled()) << b;
            EXPECT_TRUE(p.boton(QStringLiteral("CmdAgregar"))->isEnabled());
            p.forma.reset();
        }
    }
}

// Guards against a key stored as typed that differs from a stored one only by trailing blanks stored beside it
// (two keys that look the same), a leading blank taken for none, and a key of blanks only dropped silently.
TEST_P(RechazosDeClave, BlancosDeLaClave)
{
    const QString Existente
        = QStringLiteral("Clave existente en el catálogo, modifique los datos y vuelva a intentar...");
    const QString Anadido = QStringLiteral("Registro añadido");
    const struct {
        const char *pantalla;
        FabricaDePantalla crea;
        const char *tabla, *columna;
        const char *guardada; // stored before the screen opens; empty: none
        const char *tecleada;
        bool seGuarda;
    } casos[] = {
        {"FrmCatEstatusAsunto", fabrica<FrmCatEstatusAsunto>(), "EstatusAsunto", "CveEstatusAsunto", "ARCH", "ARCH ",
            false},
        {"FrmCatEstatusAsunto", fabrica<FrmCatEstatusAsunto>(), "EstatusAsunto", "CveEstatusAsunto", "ARCH  ", "ARCH",
            false},
        {"FrmCatEstatusAsunto", fabrica<FrmCatEstatusAsunto>(), "EstatusAsunto", "CveEstatusAsunto", "", "   ", true},
        {"FrmCatEstatusAsunto", fabrica<FrmCatEstatusAsunto>(), "EstatusAsunto", "CveEstatusAsunto", " ", "   ", false},
        {"FrmCatOpciones", fabrica<FrmCatOpciones>(), "Opciones", "Menu", "MnuPrueba", "MnuPrueba  ", false},
        {"FrmCatOpciones", fabrica<FrmCatOpciones>(), "Opciones", "Menu", "MnuPrueba", " MnuPrueba", true},
        {"FrmCatOpciones", fabrica<FrmCatOpciones>(), "Opciones", "Menu", "", "  ", true},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(QStringLiteral("%1 \"%2\" over \"%3\"")
                         .arg(QLatin1String(caso.pantalla), QLatin1String(caso.tecleada), QLatin1String(caso.guardada))
                         .toStdString());
        p.forma.reset();
        s = std::make_unique<SesionDePrueba>(GetParam());
        const QString cuenta = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                                   .arg(QLatin1String(caso.tabla), QLatin1String(caso.columna));
        if (*caso.guardada)
            s->c().ejecuta(QStringLiteral("INSERT INTO %1 (%2, Descripcion) VALUES (?, 'ANTES')")
                               .arg(QLatin1String(caso.tabla), QLatin1String(caso.columna)),
                {QString::fromLatin1(caso.guardada)});
        const int antes = s->c().valor(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(caso.tabla)).toInt();
        p.muestra(caso.crea(s->sesion(), QString()));
        p.clic(QStringLiteral("CmdAgregar"));
        escribeEn(p.forma->findChild<QWidget *>(QStringLiteral("txtFields0")), QString::fromLatin1(caso.tecleada));
        escribeEn(p.forma->findChild<QWidget *>(QStringLiteral("txtFields1")), QStringLiteral("TECLEADA"));
        s->prompts().limpia();
        p.clic(QStringLiteral("CmdGuardar"));
        EXPECT_EQ(s->prompts().textos(), QStringList{caso.seGuarda ? Anadido : Existente});
        EXPECT_EQ(s->c().valor(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(caso.tabla)).toInt(),
            antes + (caso.seGuarda ? 1 : 0));
        EXPECT_EQ(s->c().valor(cuenta, {QString::fromLatin1(caso.tecleada)}).toInt(), caso.seGuarda ? 1 : 0);
    }
    p.forma.reset();
}

// Guards against a search that misses a stored key for a trailing blank on either side (the office's database always
// ignored them), on every catalog and in each one's own stored form ("1 " is "001" where keys take zeros, " Q" where
// they take blanks in front), against a key found that way corrected or deleted under what was typed instead of the
// stored key, and against leading blanks, letter case or an answer of blanks only finding a key they do not name.
TEST_P(RechazosDeClave, BusquedaSinBlancosFinales)
{
    const struct {
        const char *pantalla;
        FabricaDePantalla crea;
        const char *padre;
        QStringList prepara;
        const char *respuesta;
        const char *encontrada; // the stored key shown; empty: "inexistente"
    } casos[] = {
        {"FrmCatEstatusAsunto", fabrica<FrmCatEstatusAsunto>(), "",
            {"INSERT INTO EstatusAsunto (CveEstatusAsunto, Descripcion) VALUES ('ARCH', 'ARCHIVADO')"}, "ARCH ",
            "ARCH"},
        {"FrmCatEstatusAsunto", fabrica<FrmCatEstatusAsunto>(), "",
            {"INSERT INTO EstatusAsunto (CveEstatusAsunto, Descripcion) VALUES ('ARCH  ', 'ARCHIVADO')"}, "ARCH",
            "ARCH  "},
        {"FrmCatEstatusAsunto", fabrica<FrmCatEstatusAsunto>(), "",
            {"INSERT INTO EstatusAsunto (CveEstatusAsunto, Descripcion) VALUES ('ARCH', 'ARCHIVADO')"}, " ARCH", ""},
        {"FrmCatEstatusAsunto", fabrica<FrmCatEstatusAsunto>(), "",
            {"INSERT INTO EstatusAsunto (CveEstatusAsunto, Descripcion) VALUES ('ARCH', 'ARCHIVADO')"}, "arch ", ""},
        {"FrmCatEstatusAsunto", fabrica<FrmCatEstatusAsunto>(), "",
            {"INSERT INTO EstatusAsunto (CveEstatusAsunto, Descripcion) VALUES (' ', 'BLANCO')"}, "   ", " "},
        {"frmCatCargos", fabrica<frmCatCargos>(), "", {}, "1 ", "001"},
        {"frmCatCargos", fabrica<frmCatCargos>(), "",
            {"INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('000', 'CERO')"}, "   ", ""},
        {"FrmCatTipoDocto", fabrica<FrmCatTipoDocto>(), "", {}, "2  ", "02"},
        {"FrmCatEstadosRepublica", fabrica<FrmCatEstadosRepublica>(), "",
            {"INSERT INTO EstadosRepublica (CveEstadoRepublica, Nombre) VALUES (' Q', 'QUERÉTARO')"}, "Q ", " Q"},
        {"FrmCatLocalidades", fabrica<FrmCatLocalidades>(), "087", {}, "1 ", "0001"},
        {"FrmCatLugarDeRecepcion", fabrica<FrmCatLugarDeRecepcion>(), "",
            {"INSERT INTO LugaresRecepcion (IdLugarDeRecepcion, Descripcion) VALUES ('001', 'OFICIALÍA')"}, "1 ",
            "001"},
        {"FrmCatAreas", fabrica<FrmCatAreas>(), "", {}, "1 ", "001"},
        {"FrmCatAreasInternas", fabrica<FrmCatAreasInternas>(), "", {}, "000 ", "000"},
        {"FrmCatFuncionarios", fabrica<FrmCatFuncionarios>(), "", {}, "1 ", "001"},
        {"FrmCatCtba", fabrica<FrmCatCtba>(), "",
            {"INSERT INTO Ctba (CT, CveMunicipio, CveLocalidad, Nombre) VALUES ('25DJN0001A', '087', '0001', 'ÚNICO')"},
            "25DJN0001A ", "25DJN0001A"},
        {"FrmCatCtba", fabrica<FrmCatCtba>(), "",
            {"INSERT INTO Ctba (CT, CveMunicipio, CveLocalidad, Nombre) VALUES ('25DJN001A ', '087', '0001', 'ÚNICO')"},
            "25DJN001A", "25DJN001A "},
        {"FrmCatSuscriptorFrecuente", fabrica<FrmCatSuscriptorFrecuente>(), "",
            {"INSERT INTO SuscriptorFrecuente (CveSuscriptorF, CveArea, Nombre) VALUES ('005', '001', 'ÚNICO')"}, "5 ",
            "005"},
        {"FrmCatUsuarios", fabrica<FrmCatUsuarios>(), "", {}, "prueba ", "prueba"},
        {"FrmCatRoles", fabrica<FrmCatRoles>(), "", {}, "rol01 ", "rol01"},
        {"FrmCatOpciones", fabrica<FrmCatOpciones>(), "",
            {"INSERT INTO Opciones (Menu, Descripcion) VALUES ('MnuPrueba', 'PRUEBA')"}, "MnuPrueba ", "MnuPrueba"},
        {"FrmCatRol_Opcion", fabrica<FrmCatRol_Opcion>(), "rol01",
            {"INSERT INTO Opciones (Menu, Descripcion) VALUES ('MnuPrueba', 'PRUEBA')",
                "INSERT INTO Rol_Opcion (ClaveRol, Menu) VALUES ('rol01', 'MnuPrueba')"},
            "MnuPrueba ", "MnuPrueba"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(
            QStringLiteral("%1 \"%2\"").arg(QLatin1String(caso.pantalla), QLatin1String(caso.respuesta)).toStdString());
        p.forma.reset();
        s = std::make_unique<SesionDePrueba>(GetParam());
        for (const QString &sql : caso.prepara)
            s->c().ejecuta(sql);
        p.muestra(caso.crea(s->sesion(), QString::fromUtf8(caso.padre)));
        const QVariantList antes = p.forma->claveGuardada();
        s->prompts().limpia();
        p.busca(s->prompts(), QString::fromUtf8(caso.respuesta));
        const QString encontrada = QString::fromUtf8(caso.encontrada);
        if (encontrada.isEmpty()) {
            ASSERT_EQ(s->prompts().mostrados().size(), 2u) << s->prompts().textos().join(u'|').toStdString();
            EXPECT_TRUE(s->prompts().ultimo().texto.contains(QStringLiteral("inexistente"), Qt::CaseInsensitive))
                << s->prompts().ultimo().texto.toStdString();
            EXPECT_EQ(p.forma->claveGuardada(), antes);
            continue;
        }
        EXPECT_EQ(s->prompts().mostrados().size(), 1u) << s->prompts().textos().join(u'|').toStdString();
        ASSERT_FALSE(p.forma->claveGuardada().isEmpty());
        EXPECT_EQ(p.forma->claveGuardada().last().toString(), encontrada);
    }

    // Found by "ARCH ", the stored "ARCH" is the record deleted.
    p.forma.reset();
    s = std::make_unique<SesionDePrueba>(GetParam());
    s->c().ejecuta(QStringLiteral("INSERT INTO EstatusAsunto (CveEstatusAsunto, Descripcion) VALUES ('ARCH', 'X')"));
    p.muestra(fabrica<FrmCatEstatusAsunto>()(s->sesion(), QString()));
    p.busca(s->prompts(), QStringLiteral("ARCH "));
    s->prompts().limpia();
    s->prompts().responde(R::Aceptar);
    p.clic(QStringLiteral("CmdEliminar"));
    EXPECT_EQ(s->prompts().textos(),
        (QStringList{
            QStringLiteral("Confirma la eliminación de la clave ARCH ?"), QStringLiteral("Registro eliminado")}));
    EXPECT_FALSE(s->c().existe(QStringLiteral("SELECT 1 FROM EstatusAsunto WHERE CveEstatusAsunto LIKE 'ARCH%'")));
    p.forma.reset();
}

VELTA_EN_AMBOS_MOTORES(RechazosDeClave);

} // namespace
