/*
 * Checks printed reports end to end: a layout is filled with rows, painted to a PDF in a temporary
 * folder, and the PDF's text is read back and compared with what should be on the pages. Catalog
 * and organisation listings take their rows from a test database and are matched against
 * checked-in text files, while paging, wrapping, grouping and fonts are tested with a small layout
 * whose rows are made in code. In each case a report must be constructed with its layout, entity
 * and parameter values, then loaded with carga, and only then painted with pinta. The last tests
 * cover error numbers, the text of dates and a listing run through the parameterised engine
 * fixture.
 */
#include "platform/Reporte.h"
#include "db/Conexion.h"
#include "db/ErrorBD.h"
#include "platform/ErrorReporte.h"
#include "platform/reportes/Catalogo.h"
#include "support/BaseDePrueba.h"
#include "support/LecturaDeArchivos.h"
#include "support/ZonaHoraria.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSqlField>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Handed to the reports as their entity, and looked for again on each page by
// revisaEncabezadosYPies. Its accented capitals also show that such letters survive the trip
// through the PDF and back.
const QString Entidad = QStringLiteral("SECRETARÍA DE EDUCACIÓN PÚBLICA DEL ESTADO");

// VELTA_FIXTURES has to be a string literal supplied by the build, since QStringLiteral accepts
// nothing else. The path therefore does not depend on the folder the tests are started from.
QString rutaFixture(const QString &nombre)
{
    return QDir(QStringLiteral(VELTA_FIXTURES)).filePath(nombre);
}

// The page's text against its checked-in reference; VELTA_ACTUALIZA_REFERENCIAS writes the reference instead.
void comparaConReferencia(const QString &pagina, const QString &archivo)
{
    // The ASSERT lines below leave only this helper, not the test that called it, so a loop over
    // several listings goes on to the next one after a reference that cannot be opened.
    const QString referencia = rutaFixture(archivo);
    // Writing does not end the function: the file closes with this block, is opened again below
    // and compared with the same text. A run with the variable set therefore also proves that the
    // reference can be written and read back. Any value will do, even an empty one, because only
    // the variable's presence is tested.
    if (qEnvironmentVariableIsSet("VELTA_ACTUALIZA_REFERENCIAS")) {
        QFile f(referencia);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pagina.toUtf8());
    }
    QFile f(referencia);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << referencia.toStdString();
    // Both sides are turned into std::string so that a failure prints readable text, with the
    // differing lines, instead of Qt's internal form.
    EXPECT_EQ(pagina.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}

// googletest builds a new object of this class for each test, so tests share neither rows nor PDF
// files. Within one test, rows inserted for one listing are still there for the next.
class Reportes_ : public ::testing::Test {
protected:
    // Opens the connection on a database that already has the tables, so a test can insert rows at
    // once.
    void SetUp() override { m_c = m_base.conectaConEsquema(); }

    // Renders to a PDF file and reads its pages back.
    QStringList renderiza(const Reportes::Reporte &r, int *paginas = nullptr)
    {
        // The counter gives each call its own file, r0.pdf, then r1.pdf, so a test that renders
        // twice does not overwrite its first result.
        const QString ruta = m_carpeta.filePath(QStringLiteral("r%1.pdf").arg(m_n++));
        {
            // The inner scope destroys the writer before the file is read; without it the pages
            // would be read while the PDF is still open for writing.
            QPdfWriter pdf(ruta);
            // The number of pages that pinta reports is handed out separately from the pages found
            // in the file, so that a test can compare the two.
            const int n = r.pinta(pdf);
            if (paginas)
                *paginas = n;
        }
        return paginasDePdf(ruta);
    }

    // Keys follow the order of the list, counted from 1 and padded to three digits: the first
    // description gets 001, the second 002. The values are bound, so a quote such as the one in
    // O'Brien needs no doubling here.
    void cargos(const QStringList &descripciones)
    {
        int clave = 1;
        for (const QString &d : descripciones)
            m_c->ejecuta(QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES (?, ?)"),
                {QStringLiteral("%1").arg(clave++, 3, 10, QLatin1Char('0')), d});
    }

    // Declared before the connection on purpose: members are destroyed in reverse order, so m_c
    // goes before the database it was opened on.
    BaseDePrueba m_base{Motor::Sqlite};
    std::unique_ptr<Conexion> m_c;
    QTemporaryDir m_carpeta;
    int m_n = 0;
};

// Rows of a two-column layout made in code: key "n" and a text.
Reportes::Diseno disenoDePrueba(std::function<Reportes::Filas()> filas)
{
    Reportes::Diseno d;
    d.nombre = QStringLiteral("Prueba");
    d.titulo = QStringLiteral("Reporte de prueba");
    d.columnas = {{QStringLiteral("Clave"), QStringLiteral("Clave"), 1},
        {QStringLiteral("Texto"), QStringLiteral("Texto del asunto"), 2}};
    // The source ignores the connection and the parameter values and returns what the given
    // function makes, so tests with this layout need no table. The function is copied into the
    // lambda, but what it captures by reference must outlive the loading of the report.
    d.fuente = [filas](Conexion &, const QVariantList &) { return filas(); };
    return d;
}

// The record has the three fields whether or not the layout groups, so the same helper serves both
// kinds of test; Grupo stays empty unless given and matters only once a layout names it in its
// grupo.
QSqlRecord fila(const QVariant &clave, const QString &texto, const QString &grupo = {})
{
    QSqlRecord r;
    // The fields are appended before the values are set because setValue addresses them by
    // position: 0 is Clave, 1 is Texto and 2 is Grupo.
    r.append(QSqlField(QStringLiteral("Clave"), QMetaType(QMetaType::QString)));
    r.append(QSqlField(QStringLiteral("Texto"), QMetaType(QMetaType::QString)));
    r.append(QSqlField(QStringLiteral("Grupo"), QMetaType(QMetaType::QString)));
    r.setValue(0, clave);
    r.setValue(1, texto);
    r.setValue(2, grupo);
    return r;
}

// Every page carries the title block, the column header and "Página n de m" with the right n and m.
void revisaEncabezadosYPies(const QStringList &paginas)
{
    // Page numbers are printed from 1 while the list counts from 0: with 120 pages, index 0 must
    // read "Página 1 de 120" and index 119 "Página 120 de 120". The trace uses the printed number
    // as well.
    for (int i = 0; i < paginas.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_TRUE(paginas[i].contains(Entidad));
        EXPECT_TRUE(paginas[i].contains(QStringLiteral("Reporte de prueba")));
        EXPECT_TRUE(paginas[i].contains(QStringLiteral("Texto del asunto")));
        EXPECT_TRUE(paginas[i].contains(QStringLiteral("Página %1 de %2").arg(i + 1).arg(paginas.size())));
    }
}

// Guards against the job-titles listing drifting from its reference: title, columns, rows with accents,
// order by key, total and foot.
TEST_F(Reportes_, ListadoDeCargosComoSuReferencia)
{
    // The descriptions are deliberately not in alphabetical order, so sorting by text instead of
    // by key would change the listing. The last one mixes lower case and a quote.
    cargos({QStringLiteral("DIRECTOR GENERAL"), QStringLiteral("SUBDIRECTOR DE PLANEACIÓN Y EVALUACIÓN"),
        QStringLiteral("JEFE DE DEPARTAMENTO"), QStringLiteral("COORDINADORA DE EDUCACIÓN BÁSICA"),
        QStringLiteral("SECRETARIA PARTICULAR"), QStringLiteral("ASESOR TÉCNICO PEDAGÓGICO"),
        QStringLiteral("Jefa de Oficina de Correspondencia (O'Brien)")});
    Reportes::Reporte r(Reportes::diseno(QStringLiteral("CatCargos")), Entidad, {});
    // A fixed print date keeps the page text the same from one day to the next; with the current
    // date the comparison with the reference could not hold.
    r.fechaImpresion(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
    r.carga(*m_c);
    const QStringList paginas = renderiza(r);
    // Stops here if the listing took another number of pages, since only the first page is
    // compared and indexing an empty list would be invalid.
    ASSERT_EQ(paginas.size(), 1);

    comparaConReferencia(paginas[0], QStringLiteral("CatCargos.txt"));
}

// Guards against any catalog listing drifting from its reference: title (the grid's caption), columns, rows
// by key with accents and quotes, total and foot.
TEST_F(Reportes_, ListadosDeCatalogoComoSusReferencias)
{
    // Each entry is a layout name, which also names its reference file, and the rows it needs.
    // Entry order matters: the subject types use the categories '06' and '01' inserted by the
    // entry before, and the localities use the municipalities of theirs. Several entries insert
    // the higher key first, as '012' before '001', so that key order differs from insertion order.
    // Category '99' has no row of its own, and the key '5 ' ends in a blank. The doubled quote in
    // O''Higgins is SQL for a single one.
    const std::vector<std::pair<const char *, QStringList>> listados = {
        {"CatDependencias",
            {"INSERT INTO Dependencias (CveDependencia, Nombre) VALUES ('012', 'SECRETARÍA DE SALUD')",
                "INSERT INTO Dependencias (CveDependencia, Nombre) VALUES ('001', 'Secretaría de Educación "
                "(O''Higgins)')"}},
        {"CatEstatusAsunto",
            {"INSERT INTO EstatusAsunto (CveEstatusAsunto, Descripcion) VALUES ('CONCLUIDO', 'CONCLUIDO')",
                "INSERT INTO EstatusAsunto (CveEstatusAsunto, Descripcion) VALUES ('ENTRAMITE', 'EN TRÁMITE')"}},
        {"CatInstruccionAsunto",
            {"INSERT INTO InstruccionAsunto (CveInstruccionAsunto, Descripcion) VALUES ('D', 'PARA SU CONOCIMIENTO')",
                "INSERT INTO InstruccionAsunto (CveInstruccionAsunto, Descripcion) VALUES ('C', 'PARA SU ATENCIÓN')"}},
        {"CatPrioridadAsunto",
            {"INSERT INTO PrioridadAsunto (CvePrioridadAsunto, Descripcion) VALUES ('2', 'URGENTE')",
                "INSERT INTO PrioridadAsunto (CvePrioridadAsunto, Descripcion) VALUES ('1', 'NORMAL')"}},
        {"CatGenero",
            {"INSERT INTO Genero (CveGenero, Descripcion) VALUES ('M', 'MUJER')",
                "INSERT INTO Genero (CveGenero, Descripcion) VALUES ('H', 'HOMBRE')"}},
        {"CatOrigenDocto",
            {"INSERT INTO OrigenDocto (CveOrigenDocto, Descripcion) VALUES ('26', 'OTRO')",
                "INSERT INTO OrigenDocto (CveOrigenDocto, Descripcion) VALUES ('05', 'GOBIERNO FEDERAL')"}},
        {"CatTipoDocto",
            {"INSERT INTO TipoDocto (CveTipoDocto, Descripcion, GeneroDocto) VALUES ('02', 'OFICIO', 'el')",
                "INSERT INTO TipoDocto (CveTipoDocto, Descripcion, GeneroDocto) VALUES ('07', 'CIRCULAR', 'la')"}},
        {"CatAnio",
            {"INSERT INTO Anio (Anio, Descripcion) VALUES ('2026', 'Dos mil veintiséis')",
                "INSERT INTO Anio (Anio, Descripcion) VALUES ('2010', 'Dos mil diez')"}},
        {"TKMSRepCatEdosRep",
            {"INSERT INTO EstadosRepublica (CveEstadoRepublica, Nombre) VALUES ('KX', 'ESTADO LOCAL')",
                "INSERT INTO EstadosRepublica (CveEstadoRepublica, Nombre) VALUES (' Q', 'QUERÉTARO')"}},
        {"CatCategoriaAsuntos",
            {"INSERT INTO CategoriaAsuntos (CveCatAsunto, Descripcion) VALUES ('06', 'OTROS')",
                "INSERT INTO CategoriaAsuntos (CveCatAsunto, Descripcion) VALUES ('01', 'EDUCACIÓN BÁSICA "
                "(O''Higgins)')"}},
        {"CatCategoriaTipoAsuntos",
            {"INSERT INTO TipoAsuntos (CveTipoAsunto, CveCatAsunto, Descripcion) VALUES ('07', '06', 'VARIOS')",
                "INSERT INTO TipoAsuntos (CveTipoAsunto, CveCatAsunto, Descripcion) VALUES ('01', '06', 'OTRO "
                "TRÁMITE')",
                "INSERT INTO TipoAsuntos (CveTipoAsunto, CveCatAsunto, Descripcion) VALUES ('5 ', '01', 'INSCRIPCIÓN')",
                "INSERT INTO TipoAsuntos (CveTipoAsunto, CveCatAsunto, Descripcion) VALUES ('01', '01', 'BECAS')",
                "INSERT INTO TipoAsuntos (CveTipoAsunto, CveCatAsunto, Descripcion) VALUES ('01', '99', 'DE UNA "
                "CATEGORÍA QUE YA NO ESTÁ')"}},
        {"CatMunicipios",
            {"INSERT INTO Municipios (CveMunicipio, Nombre) VALUES ('087', 'CAPITAL')",
                "INSERT INTO Municipios (CveMunicipio, Nombre) VALUES ('000', 'SIN MUNICIPIO')"}},
        {"CatMunicipiosLocalidades",
            {"INSERT INTO Localidades (CveLocalidad, CveMunicipio, Nombre) VALUES ('0002', '087', 'SAN JOSÉ')",
                "INSERT INTO Localidades (CveLocalidad, CveMunicipio, Nombre) VALUES ('0001', '087', 'CAPITAL')",
                "INSERT INTO Localidades (CveLocalidad, CveMunicipio, Nombre) VALUES ('0000', '000', 'SIN "
                "LOCALIDAD')"}},
        {"CatLugarDeRecepcion",
            {"INSERT INTO LugaresRecepcion (IdLugarDeRecepcion, Descripcion) VALUES ('002', 'VENTANILLA')",
                "INSERT INTO LugaresRecepcion (IdLugarDeRecepcion, Descripcion) VALUES ('001', 'Oficialía de "
                "Partes')"}},
    };
    // The database is not emptied between turns, which is what lets a later listing find the
    // related rows of an earlier one. An entry that adds rows to a table already listed would
    // leave the earlier reference untouched, but change those of later listings that read it.
    for (const auto &[nombre, filas] : listados) {
        SCOPED_TRACE(nombre);
        for (const QString &f : filas)
            m_c->ejecuta(f);
        Reportes::Reporte r(Reportes::diseno(QString::fromLatin1(nombre)), Entidad, {});
        r.fechaImpresion(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
        r.carga(*m_c);
        const QStringList paginas = renderiza(r);
        ASSERT_EQ(paginas.size(), 1);
        comparaConReferencia(paginas[0], QString::fromLatin1(nombre) + QStringLiteral(".txt"));
    }
}

// Guards against the organisation listings drifting from their references: every row, also one whose related
// keys name no catalog row, and the internal areas and subscribers of the one area given.
TEST_F(Reportes_, ListadosDeOrganizacionComoSusReferencias)
{
    // Rows that others refer to come first. The second area's official has NULL for dependency,
    // job title and place, and the school 25DJN0012K names municipality 099, which is not
    // inserted: these are the rows a listing would lose if it demanded a match for each related
    // key.
    for (const char *fila :
        {
            "INSERT INTO Municipios (CveMunicipio, Nombre) VALUES ('087', 'CAPITAL')",
            "INSERT INTO Localidades (CveLocalidad, CveMunicipio, Nombre) VALUES ('0001', '087', 'CAPITAL')",
            "INSERT INTO Dependencias (CveDependencia, Nombre) VALUES ('001', 'SECRETARÍA DE EDUCACIÓN')",
            "INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('001', 'DIRECTOR')",
            "INSERT INTO Genero (CveGenero, Descripcion) VALUES ('M', 'MUJER')",
            "INSERT INTO Areas (CveArea, Nombre, Domicilio, Telefono, TipoArea, Iniciales, RegsARecuperar, "
            "FolioInicial) VALUES ('002', 'RECURSOS HUMANOS', NULL, NULL, 'NORMAL', 'RH', 10, '00100')",
            "INSERT INTO Areas (CveArea, Nombre, Domicilio, Telefono, TipoArea, Iniciales, RegsARecuperar, "
            "FolioInicial) VALUES ('001', 'DIRECCIÓN GENERAL', 'CALLE 1', '555', 'SP', 'DG', 150, '00001')",
            "INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('001', '001', 'OFICINA DE "
            "O''HIGGINS', 'ANA')",
            "INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('001', '000', 'Jefatura', "
            "'')",
            "INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('002', '000', 'Jefatura', "
            "'')",
            "INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea, CveDependencia, CveCargo, CveGenero, Correo, "
            "Activo, CveMunicipio, CveLocalidad) VALUES ('002', 'ZOE RUIZ', '002', NULL, NULL, 'M', '', 'NO', NULL, "
            "NULL)",
            "INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea, CveDependencia, CveCargo, CveGenero, Correo, "
            "Activo, CveMunicipio, CveLocalidad) VALUES ('001', 'ANA PÉREZ', '001', '001', '001', 'M', "
            "'ana@example.org', 'SI',"
            " '087', '0001')",
            "INSERT INTO Ctba (CT, CveMunicipio, CveLocalidad, Nombre, Direccion) VALUES ('25DPR0001A', '087', '0001',"
            " 'PRIMARIA BENITO JUÁREZ', 'AV. INDEPENDENCIA 200')",
            "INSERT INTO Ctba (CT, CveMunicipio, CveLocalidad, Nombre, Direccion) VALUES ('25DJN0012K', '099', '0001',"
            " 'JARDÍN DE NIÑOS', NULL)",
            "INSERT INTO SuscriptorFrecuente (CveSuscriptorF, CveArea, Nombre, Cargo, Dependencia, EsFrecuente, "
            "Genero, CveMunicipio, CveLocalidad) VALUES ('001', '002', 'LIC. ÓSCAR O''BRIEN', 'DIRECTOR', 'SECRETARÍA',"
            " 'SI', 'H', '087', '0001')",
            "INSERT INTO SuscriptorFrecuente (CveSuscriptorF, CveArea, Nombre, Cargo, Dependencia, EsFrecuente, "
            "Genero, CveMunicipio, CveLocalidad) VALUES ('001', '001', 'DE OTRA ÁREA', '', '', 'NO', 'M', '', '')",
        })
        m_c->ejecuta(QString::fromUtf8(fila));
    // The values go to the report by position. Internal areas are asked for area 001 and
    // subscribers for area 002, and both tables also hold a row of the other area, so a listing
    // that ignored its parameter would show one row too many.
    const std::vector<std::pair<const char *, QVariantList>> listados
        = {{"CatAreas", {}}, {"CatAreasInternas", {QStringLiteral("001")}}, {"TKMSRepCatFuncionarios", {}},
            {"CatCCTs", {}}, {"CatSuscriptorFrecuente", {QStringLiteral("002")}}};
    for (const auto &[nombre, parametros] : listados) {
        SCOPED_TRACE(nombre);
        Reportes::Reporte r(Reportes::diseno(QString::fromLatin1(nombre)), Entidad, parametros);
        r.fechaImpresion(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
        r.carga(*m_c);
        const QStringList paginas = renderiza(r);
        ASSERT_EQ(paginas.size(), 1);
        comparaConReferencia(paginas[0], QString::fromLatin1(nombre) + QStringLiteral(".txt"));
    }
}

// Guards against lost, repeated or reordered rows over many pages, headers missing after the first page and
// a page count that disagrees with the pages printed.
TEST_F(Reportes_, DiezMilFilasEnOrdenConEncabezadosYPaginasCorrectas)
{
    constexpr int Filas = 10000;
    // Keys run from F00001 to F10000, with a fixed width of five digits so that the expression
    // further down can pick them out of the page text. The descriptions carry the plain number
    // without the F and are not matched.
    Reportes::Reporte r(disenoDePrueba([] {
        Reportes::Filas f;
        for (int i = 1; i <= Filas; ++i)
            f.push_back(
                fila(QStringLiteral("F%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Acción número %1").arg(i)));
        return f;
    }),
        Entidad, {});
    r.carga(*m_c);
    int pintadas = 0;
    const QStringList paginas = renderiza(r, &pintadas);
    ASSERT_GT(paginas.size(), 100);
    // Compares the count returned by pinta with the pages found in the PDF; the printed "de m" is
    // checked against the same number by the next call.
    EXPECT_EQ(pintadas, paginas.size());
    revisaEncabezadosYPies(paginas);

    static const QRegularExpression clave(QStringLiteral("\\bF(\\d{5})\\b"));
    // Moves up by one for each key found, reading the pages from first to last. A lost, repeated
    // or swapped row breaks the equality at once: if F00041 were followed by F00043, the test
    // would stop expecting 42. After the last key it stands at 10001, which is why the check after
    // the loop adds 1; that check catches rows lost at the very end.
    int esperada = 1;
    for (const QString &p : paginas)
        for (auto m = clave.globalMatch(p); m.hasNext();)
            ASSERT_EQ(m.next().captured(1).toInt(), esperada++);
    EXPECT_EQ(esperada, Filas + 1);
    EXPECT_TRUE(paginas.back().contains(QStringLiteral("Total de registros: 10000")));
}

// 1500-character summaries with accents: each wraps inside its column and stays whole on one page; a text
// taller than a page goes on over the next pages between lines, every word kept in order.
TEST_F(Reportes_, TextosLargosSeAjustanYNoSeParten)
{
    // Numbered words between two markers make a text whose start, end and order can be recognised
    // in the PDF. With n = 0 and 110 words the length is 7 for INICIO0, 110 times 14 for a blank
    // and a 13-letter word, and 5 for the blank and FIN0: 1552 characters.
    const auto texto = [](int n, int palabras) {
        QStringList p{QStringLiteral("INICIO%1").arg(n)};
        for (int i = 0; i < palabras; ++i)
            p << QStringLiteral("educación%1").arg(i, 4, 10, QLatin1Char('0'));
        p << QStringLiteral("FIN%1").arg(n);
        return p.join(QLatin1Char(' '));
    };
    // Keeps the sample at the size the test is about, should somebody change the words. The
    // lengths are QString units, where an accented letter such as ó counts as one.
    ASSERT_GE(texto(0, 110).size(), 1500);
    ASSERT_LE(texto(0, 110).size(), 1600);
    Reportes::Reporte r(disenoDePrueba([&] {
        Reportes::Filas f;
        for (int i = 1; i <= 20; ++i)
            f.push_back(fila(QString::number(i), texto(i, 110)));
        // 2500 words come to some 35000 characters. This row has to stay the last one, because the
        // scan below does not stop once it has found the row's start.
        f.push_back(fila(QStringLiteral("99"), texto(99, 2500))); // taller than a page
        return f;
    }),
        Entidad, {});
    r.carga(*m_c);
    const QStringList paginas = renderiza(r);
    ASSERT_GT(paginas.size(), 3);
    revisaEncabezadosYPies(paginas);
    for (int i = 1; i <= 20; ++i) {
        // Gives the index of the first page holding the marker as a whole word, or -1. The word
        // boundaries matter: without them INICIO1 would also be found in INICIO10 to INICIO19.
        const auto pagina = [&](const QString &marca) {
            for (int p = 0; p < paginas.size(); ++p)
                if (paginas[p].contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(marca))))
                    return p;
            return -1;
        };
        SCOPED_TRACE(i);
        // Needed besides the comparison below: if both markers were lost, both searches would give
        // -1 and count as the same page.
        EXPECT_NE(pagina(QStringLiteral("INICIO%1").arg(i)), -1);
        EXPECT_EQ(pagina(QStringLiteral("INICIO%1").arg(i)), pagina(QStringLiteral("FIN%1").arg(i)));
    }
    // The text taller than a page: every word, in order, over the pages it takes.
    static const QRegularExpression palabra(QStringLiteral("educación(\\d{4})"));
    int siguiente = 0;
    // The twenty shorter rows use the same words, educación0000 onwards, so counting may start
    // only at the line with INICIO99. The flag is set before that line is scanned, because the
    // first words of the text can stand on it.
    bool enLaLarga = false;
    for (const QString &p : paginas)
        for (const QString &linea : p.split(QLatin1Char('\n'))) {
            if (linea.contains(QStringLiteral("INICIO99")))
                enLaLarga = true;
            if (!enLaLarga)
                continue;
            // Matching is case-sensitive and wants four digits, so the EDUCACIÓN of the repeated
            // page header is not taken for a word of the text.
            for (auto m = palabra.globalMatch(linea); m.hasNext();)
                ASSERT_EQ(m.next().captured(1).toInt(), siguiente++);
        }
    // The words are numbered 0000 to 2499, so the counter ends at 2500; a lower value means that
    // the end of the text was not printed.
    EXPECT_EQ(siguiente, 2500);
}

// Guards against groups that mix, counts that miss a row and group headers lost at a page break.
TEST_F(Reportes_, GruposConSusCuentas)
{
    // Three rows make a group that ends on the first page and ninety make one that must cross to
    // the second. The rows are supplied already together by group.
    Reportes::Diseno d = disenoDePrueba([] {
        Reportes::Filas f;
        for (int i = 1; i <= 3; ++i)
            f.push_back(fila(QStringLiteral("A%1").arg(i), QStringLiteral("x"), QStringLiteral("Dirección Académica")));
        for (int i = 1; i <= 90; ++i)
            f.push_back(fila(QStringLiteral("B%1").arg(i), QStringLiteral("y"), QStringLiteral("Planeación")));
        return f;
    });
    d.grupo = Reportes::Grupo{QStringLiteral("Grupo"), QStringLiteral("Área: "), true};
    Reportes::Reporte r(d, Entidad, {});
    r.carga(*m_c);
    const QStringList paginas = renderiza(r);
    ASSERT_GE(paginas.size(), 2);
    const QString todo = paginas.join(QLatin1Char('\n'));
    // Exactly one header is expected, since a group that fits on its page has no reason to be
    // announced again.
    EXPECT_EQ(todo.count(QStringLiteral("Área: Dirección Académica")), 1);
    EXPECT_TRUE(todo.contains(QStringLiteral("Registros: 3")));
    EXPECT_TRUE(todo.contains(QStringLiteral("Registros: 90")));
    // 3 + 90 = 93. The search is case-sensitive, so the lower-case "registros" of this line cannot
    // pass for one of the group counts checked above.
    EXPECT_TRUE(todo.contains(QStringLiteral("Total de registros: 93")));
    // The first group's count has to stand before the second group's header, which shows that the
    // count closes its group and is not gathered at the end of the report.
    EXPECT_LT(todo.indexOf(QStringLiteral("Registros: 3")), todo.indexOf(QStringLiteral("Área: Planeación")));
    // The group that goes on over the next page says so at the top of it.
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Área: Planeación (continúa)")));
}

// Guards against a report printed in whatever font the machine falls back to (its lines and pages would then
// differ from one machine to another): every face it uses, regular, bold and italic, is of the report family.
TEST_F(Reportes_, ImpresoEnLaFamiliaDeReportes)
{
    // One row is enough, but it needs a group: the aim is to have the title, header, group and row
    // text printed so that the three faces appear in the file.
    Reportes::Diseno d = disenoDePrueba(
        [] { return Reportes::Filas{fila(QStringLiteral("A1"), QStringLiteral("x"), QStringLiteral("Planeación"))}; });
    d.grupo = Reportes::Grupo{QStringLiteral("Grupo"), QStringLiteral("Área: "), true};
    Reportes::Reporte r(d, Entidad, {});
    r.carga(*m_c);
    const QString ruta = m_carpeta.filePath(QStringLiteral("familia.pdf"));
    {
        QPdfWriter pdf(ruta);
        r.pinta(pdf);
    }
    // Font names inside a PDF are written without blanks, so they are taken out of the family name
    // before comparing.
    const QString familia = QString(Reportes::Familia).remove(QLatin1Char(' '));
    const QStringList fuentes = fuentesDePdf(ruta);
    // Only the start is compared because the style follows the family in the name of each face.
    for (const QString &fuente : fuentes)
        EXPECT_TRUE(fuente.startsWith(familia)) << fuente.toStdString();
    // Also guards the loop above, which would pass without checking anything if no font were found
    // in the file.
    EXPECT_EQ(fuentes.size(), 3) << fuentes.join(u' ').toStdString();
}

// Parameters: bound by position (a quote in a value is data, not SQL) and printed as criteria; a wrong number
// of values, a position the layout lacks, an unknown layout, a failing query and an unwritable device are errors.
TEST_F(Reportes_, ParametrosYErrores)
{
    cargos({QStringLiteral("DIRECTOR"), QStringLiteral("JEFE O'BRIEN")});
    // Works on a copy of the catalog's layout, so the columns and title stay real while parameters
    // and query are replaced.
    Reportes::Diseno d = Reportes::diseno(QStringLiteral("CatCargos"));
    d.parametros = {{QStringLiteral("Descripcion"), QStringLiteral("Cargo: ")}};
    d.consulta = QStringLiteral("SELECT CveCargo, Descripcion FROM Cargos WHERE Descripcion = ?");
    // Lists, for each question mark of the query, which parameter fills it, counting from 1. Here
    // the only mark takes the first value, JEFE O'BRIEN, and the other job title must not come
    // back.
    d.valoresConsulta = {1};
    Reportes::Reporte r(d, Entidad, {QStringLiteral("JEFE O'BRIEN")});
    r.carga(*m_c);
    ASSERT_EQ(r.filas().size(), 1u);
    const QString pagina = renderiza(r).value(0);
    EXPECT_TRUE(pagina.contains(QStringLiteral("Cargo: JEFE O'BRIEN")));
    EXPECT_FALSE(pagina.contains(QStringLiteral("DIRECTOR")));

    // Turns the outcome of a call into one number that can be compared: the report error's own
    // number, -2 for a database error and 0 when nothing is thrown. An exception of another type
    // is not caught and fails the test.
    const auto numero = [](const std::function<void()> &f) {
        try {
            f();
        } catch (const ErrorReporte &e) {
            return e.numero();
        } catch (const ErrorBD &) {
            return -2;
        }
        return 0;
    };
    // The layout declares one parameter and gets none; the constructor alone must refuse this, as
    // nothing is loaded here.
    EXPECT_EQ(numero([&] { Reportes::Reporte(d, Entidad, {}); }), NumeroErrorReporte::Parametros);
    Reportes::Diseno sinPosicion = d;
    // The number of values is right this time, one for one, but the query asks for a second value
    // that does not exist.
    sinPosicion.valoresConsulta = {2};
    EXPECT_EQ(
        numero([&] { Reportes::Reporte(sinPosicion, Entidad, {1}).carga(*m_c); }), NumeroErrorReporte::Parametros);
    EXPECT_EQ(numero([] { Reportes::diseno(QStringLiteral("NoExiste")); }), NumeroErrorReporte::ReporteInexistente);
    Reportes::Diseno malo = Reportes::diseno(QStringLiteral("CatCargos"));
    malo.consulta = QStringLiteral("SELECT * FROM TablaQueNoExiste");
    // A query the database rejects must reach the caller as ErrorBD, hence -2, and not be turned
    // into a report error.
    EXPECT_EQ(numero([&] { Reportes::Reporte(malo, Entidad, {}).carga(*m_c); }), -2);
    // The report was loaded and rendered earlier in this test, so the only thing wrong is the
    // target: its folder does not exist and the PDF cannot be opened.
    EXPECT_EQ(numero([&] {
        QPdfWriter pdf(m_carpeta.filePath(QStringLiteral("no/existe/r.pdf")));
        r.pinta(pdf);
    }),
        NumeroErrorReporte::Impresora);
}

// Guards against dates printed other than stored: each form the backends hand back shows its own day and
// time, also an hour that the local zone skips (clocks went forward at 2:00 on 5 April 2015 in Mexico City).
TEST(TextoDeValor, FechasComoSeGuardaron)
{
    // The object is named so that it lasts until the end of the test. The first case depends on
    // the zone: 02:30 on that day does not exist there, and a conversion through local time would
    // move it to another hour.
    const ZonaHoraria mexico("America/Mexico_City");
    using Reportes::Tipo;
    // The type asked for decides the shape: Fecha drops a stored time, while FechaHora shows 00:00
    // when only a date was stored. Text that is no real date, such as 30 February, is returned as
    // it came instead of being corrected to March, and a null value gives an empty text.
    const struct {
        QVariant valor;
        Tipo tipo;
        const char *texto;
    } casos[] = {
        {QStringLiteral("2015-04-05 02:30:00"), Tipo::FechaHora, "05/04/2015 02:30"},
        {QStringLiteral("2024-03-15 09:41:00"), Tipo::Fecha, "15/03/2024"},
        {QStringLiteral("2024-03-15"), Tipo::FechaHora, "15/03/2024 00:00"},
        {QStringLiteral("2024-03-15T09:41:00"), Tipo::FechaHora, "15/03/2024 09:41"},
        {QDateTime(QDate(2024, 3, 15), QTime(9, 41)), Tipo::FechaHora, "15/03/2024 09:41"},
        {QDate(2024, 1, 2), Tipo::Fecha, "02/01/2024"},
        {QStringLiteral("2024-02-30 00:00:00"), Tipo::Fecha, "2024-02-30 00:00:00"},
        {QStringLiteral("sin fecha"), Tipo::Fecha, "sin fecha"},
        {QVariant(), Tipo::Fecha, ""},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(Reportes::textoDeValor(caso.valor, caso.tipo).toStdString(), caso.texto)
            << caso.valor.toString().toStdString();
}

// The listing reads its rows alike on both backends (PostgreSQL hands the field names back in lower case).
class ListadoPorMotor : public PorMotor { };

TEST_P(ListadoPorMotor, CatCargosLeeYMuestraSusFilas)
{
    // The row 002 is inserted before 001, so the order checked on the page has to come from the
    // listing. Both go in one statement with the accented text written in the SQL itself.
    c().ejecuta(QStringLiteral(
        "INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('002', 'JEFA DE ÁREA'), ('001', 'DIRECTOR')"));
    Reportes::Reporte r(Reportes::diseno(QStringLiteral("CatCargos")), Entidad, {});
    r.carga(c());
    // Looks at the loaded rows before anything is painted, which tells a failure in reading from
    // one in printing.
    ASSERT_EQ(r.filas().size(), 2u);
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("r.pdf"));
    {
        QPdfWriter pdf(ruta);
        r.pinta(pdf);
    }
    const QString texto = paginasDePdf(ruta).value(0);
    EXPECT_LT(texto.indexOf(QStringLiteral("001")), texto.indexOf(QStringLiteral("002")));
    // The number of blanks between two columns in the recovered text depends on the layout, so the
    // expression accepts one or more. Key and description must be on the same line, which shows
    // that both fields were found by name.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("002 +JEFA DE ÁREA"))));
}

// Tests written with TEST_P do not run until their suite is instantiated, which is the purpose of
// this line; a new suite of this kind needs its own.
VELTA_EN_AMBOS_MOTORES(ListadoPorMotor);

} // namespace
