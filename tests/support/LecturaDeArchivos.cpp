/*
 * Reads PDF, .xlsx and .docx files back into plain values that tests can compare. PDF text and
 * fonts come from poppler's command line tools, and a document for LibreOffice is converted first
 * and then read the same way. The Office files are zip archives: entrada unpacks one part into a
 * string and pugixml parses it after the archive is closed. A reader that fails records a test
 * failure and returns what it has, often nothing, so the calling test goes on running.
 */
#include "support/LecturaDeArchivos.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <vector>
#include <zip.h>

namespace {

// What one of poppler's tools prints for the file, read in UTF-8; fails the test when the tool fails.
QString salidaDePoppler(const QString &programa, const QStringList &argumentos)
{
    QProcess proceso;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks LANG and the other LC_ variables, so the rest of the machine's environment,
    // PATH included, can stay as it is.
    entorno.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    proceso.setProcessEnvironment(entorno);
    proceso.start(programa, argumentos);
    // waitForFinished is false both after two minutes and when the program could not start, so a
    // tool that is not installed is reported here too.
    if (!proceso.waitForFinished(120000) || proceso.exitCode() != 0) {
        ADD_FAILURE() << programa.toStdString() << " failed on " << argumentos.join(u' ').toStdString() << ": "
                      << proceso.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

} // namespace

QStringList paginasDePdf(const QString &ruta)
{
    // Only one blank entry is removed at the end, so a blank last page still counts: "one\f\f"
    // splits into three entries and leaves two. A failed tool gives empty text, which splits into
    // one empty entry, and the result is an empty list.
    QStringList paginas
        = salidaDePoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")})
              .split(QLatin1Char('\f'));
    // pdftotext ends the last page with a form feed too.
    if (!paginas.isEmpty() && paginas.back().trimmed().isEmpty())
        paginas.removeLast();
    return paginas;
}

bool libreOfficeInstalado()
{
    return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty();
}

QStringList paginasEnLibreOffice(const QString &ruta)
{
    // Holds both the profile and the PDF, and is deleted on return; paginasDePdf has read the text
    // by then.
    QTemporaryDir carpeta;
    QProcess proceso;
    // One channel for both outputs, so that the failure message below has everything soffice
    // printed.
    proceso.setProcessChannelMode(QProcess::MergedChannels);
    // A profile of its own: another LibreOffice open on the machine, or another test converting at the same
    // time, would otherwise take the conversion over or lock it.
    proceso.start(QStringLiteral("soffice"),
        {QStringLiteral("-env:UserInstallation=")
                + QUrl::fromLocalFile(carpeta.filePath(QStringLiteral("perfil"))).toString(),
            QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
            QStringLiteral("--outdir"), carpeta.path(), ruta});
    // soffice replaces only the last suffix: "a.b.docx" becomes "a.b.pdf", which completeBaseName
    // matches and baseName would not.
    const QString pdf = carpeta.filePath(QFileInfo(ruta).completeBaseName() + QStringLiteral(".pdf"));
    // The PDF is looked for as well, since an exit code of 0 does not prove that one was written.
    if (!proceso.waitForFinished(240000) || proceso.exitCode() != 0 || !QFileInfo::exists(pdf)) {
        ADD_FAILURE() << "LibreOffice did not convert " << ruta.toStdString() << ": "
                      << proceso.readAll().toStdString();
        return {};
    }
    return paginasDePdf(pdf);
}

QStringList fuentesDePdf(const QString &ruta)
{
    // pdffonts prints two heading lines, then one line per font whose first word is its name.
    QStringList lineas
        = salidaDePoppler(QStringLiteral("pdffonts"), {ruta}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList fuentes;
    // With a failed tool there are no lines, so the loop does not run and the list is empty.
    for (qsizetype i = 2; i < lineas.size(); ++i) {
        QString nombre = lineas[i].section(QLatin1Char(' '), 0, 0);
        // A subset is named "ABCDEF+Family-Style".
        if (nombre.size() > 7 && nombre[6] == QLatin1Char('+'))
            nombre = nombre.mid(7);
        fuentes << nombre;
    }
    return fuentes;
}

namespace {

// Unpacks one part of the archive whole, or gives an empty string when it is absent or cannot be
// read. It reports no failure itself, because some parts are optional; the callers check the ones
// they need.
std::string entrada(zip_t *archivo, const char *nombre)
{
    zip_stat_t info;
    if (zip_stat(archivo, nombre, 0, &info) != 0)
        return {};
    zip_file_t *f = zip_fopen(archivo, nombre, 0);
    if (!f)
        return {};
    std::string datos(size_t(info.size), '\0');
    const zip_int64_t leidos = zip_fread(f, datos.data(), info.size);
    zip_fclose(f);
    // A read error comes as a negative count and empties the string; a short read cuts it to the
    // bytes received, so no padding zeros remain.
    datos.resize(leidos < 0 ? 0 : size_t(leidos));
    return datos;
}

// Built-in number formats are known by their id alone and need no entry in styles.xml, so their
// codes are given here. An id not listed stays recognisable: 4 gives "builtin:4".
QString formatoIncorporado(int id)
{
    switch (id) {
    case 0:
        return QStringLiteral("General");
    case 1:
        return QStringLiteral("0");
    case 3:
        return QStringLiteral("#,##0");
    case 14:
        return QStringLiteral("m/d/yyyy");
    default:
        return QStringLiteral("builtin:%1").arg(id);
    }
}

} // namespace

HojaXlsx leeXlsx(const QString &ruta)
{
    HojaXlsx hoja;
    int error = 0;
    zip_t *archivo = zip_open(ruta.toLocal8Bit().constData(), ZIP_RDONLY, &error);
    if (!archivo) {
        ADD_FAILURE() << "not a zip file: " << ruta.toStdString();
        return hoja;
    }
    const std::string textoHoja = entrada(archivo, "xl/worksheets/sheet1.xml");
    const std::string textoCadenas = entrada(archivo, "xl/sharedStrings.xml");
    const std::string textoEstilos = entrada(archivo, "xl/styles.xml");
    const std::string textoLibro = entrada(archivo, "xl/workbook.xml");
    zip_close(archivo);

    pugi::xml_document xLibro;
    // The result needs no check: pugixml answers with empty nodes and attributes along a missing
    // path, so without this part the name and the print titles stay empty.
    xLibro.load_string(textoLibro.c_str());
    hoja.nombre = QString::fromUtf8(xLibro.child("workbook").child("sheets").child("sheet").attribute("name").value());
    // localSheetId counts sheets from 0, so 0 is the first. The default of -1 keeps a name that
    // belongs to the whole workbook from being taken for the first sheet's.
    for (auto nombre : xLibro.child("workbook").child("definedNames").children("definedName"))
        if (QString::fromUtf8(nombre.attribute("name").value()) == QLatin1String("_xlnm.Print_Titles")
            && nombre.attribute("localSheetId").as_int(-1) == 0)
            hoja.titulosDeImpresion = QString::fromUtf8(nombre.text().get());

    pugi::xml_document xHoja, xCadenas, xEstilos;
    if (!xHoja.load_string(textoHoja.c_str()) || !xEstilos.load_string(textoEstilos.c_str())) {
        ADD_FAILURE() << "no worksheet or styles in " << ruta.toStdString();
        return hoja;
    }
    // Optional, unlike the two parts above: a workbook may have no shared strings, and then the
    // table below is empty.
    xCadenas.load_string(textoCadenas.c_str());

    std::vector<QString> cadenas;
    for (auto si : xCadenas.child("sst").children("si")) {
        QString t;
        // Text formatted in pieces has one t element for each piece, below the si, so all are
        // joined: "Total" and " 2" give "Total 2".
        for (auto parte : si.select_nodes(".//t"))
            t += QString::fromUtf8(parte.node().text().get());
        cadenas.push_back(t);
    }

    // A cell's style is an index into cellXfs, whose entries point to fonts and borders by
    // position but to number formats by id. Hence two vectors and a map, all filled before the
    // styles that look into them.
    std::map<int, QString> formatos;
    for (auto f : xEstilos.child("styleSheet").child("numFmts").children("numFmt"))
        formatos[f.attribute("numFmtId").as_int()] = QString::fromUtf8(f.attribute("formatCode").value());
    std::vector<bool> negritas;
    for (auto f : xEstilos.child("styleSheet").child("fonts").children("font"))
        negritas.push_back(bool(f.child("b")));
    std::vector<int> bordes;
    for (auto b : xEstilos.child("styleSheet").child("borders").children("border")) {
        // Counts thin sides only: thin left and top with a medium bottom give 2.
        int n = 0;
        for (const char *lado : {"left", "right", "top", "bottom"})
            if (QString::fromUtf8(b.child(lado).attribute("style").value()) == QLatin1String("thin"))
                ++n;
        bordes.push_back(n);
    }
    std::vector<CeldaXlsx> estilos;
    for (auto xf : xEstilos.child("styleSheet").child("cellXfs").children("xf")) {
        CeldaXlsx e;
        const int fmt = xf.attribute("numFmtId").as_int();
        // The file's own code goes before the built-in one: id 3 gives "#,##0" only when numFmts
        // does not define it.
        e.formato = formatos.count(fmt) ? formatos[fmt] : formatoIncorporado(fmt);
        const size_t fuente = xf.attribute("fontId").as_uint();
        // An index past the end of the table counts as not bold, and below as no borders, instead
        // of reading outside the vector.
        e.negrita = fuente < negritas.size() && negritas[fuente];
        const size_t borde = xf.attribute("borderId").as_uint();
        e.bordes = borde < bordes.size() ? bordes[borde] : 0;
        e.ajustaTexto = xf.child("alignment").attribute("wrapText").as_bool();
        estilos.push_back(e);
    }

    auto raiz = xHoja.child("worksheet");
    const auto pagina = raiz.child("pageSetup");
    hoja.horizontal = QString::fromUtf8(pagina.attribute("orientation").value()) == QLatin1String("landscape");
    hoja.ajustaAPaginas = raiz.child("sheetPr").child("pageSetUpPr").attribute("fitToPage").as_bool();
    // The arguments are the format's defaults for an absent attribute; a written 0 is kept as 0.
    hoja.paginasDeAncho = pagina.attribute("fitToWidth").as_int(1);
    hoja.paginasDeAlto = pagina.attribute("fitToHeight").as_int(1);
    hoja.escala = pagina.attribute("scale").as_int(100);
    // One col element covers a span: min 2, max 4 and width 12 set columns 2, 3 and 4 to 12.
    for (auto col : raiz.child("cols").children("col"))
        for (int c = col.attribute("min").as_int(); c <= col.attribute("max").as_int(); ++c)
            hoja.anchos[c] = col.attribute("width").as_double();
    for (auto fila : raiz.child("sheetData").children("row")) {
        // A row may carry a height that was only calculated, so just those marked as custom are
        // kept.
        if (fila.attribute("customHeight").as_bool())
            hoja.altos[fila.attribute("r").as_int()] = fila.attribute("ht").as_double();
        for (auto c : fila.children("c")) {
            const size_t estilo = c.attribute("s").as_uint();
            // Starts as a copy of the style, to which the value is added. A cell without an s
            // attribute reads as 0, the first style.
            CeldaXlsx celda = estilo < estilos.size() ? estilos[estilo] : CeldaXlsx{};
            const QString tipo = QString::fromUtf8(c.attribute("t").value());
            const QString v = QString::fromUtf8(c.child("v").text().get());
            // The type tells where the value is: "s" holds an index (a v of 3 means cadenas[3]),
            // "str" the text itself, "inlineStr" text under the is element. Anything else, a
            // missing type included, is read as a number.
            if (tipo == QLatin1String("s")) {
                celda.tipo = CeldaXlsx::Tipo::Texto;
                const size_t i = v.toUInt();
                celda.valor = i < cadenas.size() ? cadenas[i] : QString();
            } else if (tipo == QLatin1String("str") || tipo == QLatin1String("inlineStr")) {
                celda.tipo = CeldaXlsx::Tipo::Texto;
                celda.valor
                    = tipo == QLatin1String("str") ? v : QString::fromUtf8(c.child("is").child("t").text().get());
            } else {
                celda.tipo = CeldaXlsx::Tipo::Numero;
                celda.valor = v;
                celda.vacia = !c.child("v");
            }
            // Cells without a value are stored too, so tiene is true for them and vacia tells them
            // apart.
            hoja.celdas[QString::fromUtf8(c.attribute("r").value())] = celda;
        }
    }
    return hoja;
}

std::vector<CampoDocx> camposDocx(const QString &ruta)
{
    std::vector<CampoDocx> campos;
    int error = 0;
    zip_t *archivo = zip_open(ruta.toLocal8Bit().constData(), ZIP_RDONLY, &error);
    if (!archivo) {
        ADD_FAILURE() << "not a zip file: " << ruta.toStdString();
        return campos;
    }
    const std::string texto = entrada(archivo, "word/document.xml");
    zip_close(archivo);
    pugi::xml_document doc;
    // Keeps text made only of blanks, which pugixml drops by default; a run holding just the space
    // between two words would be lost.
    if (!doc.load_string(texto.c_str(), pugi::parse_default | pugi::parse_ws_pcdata)) {
        ADD_FAILURE() << "no document in " << ruta.toStdString();
        return campos;
    }
    // Walk the runs in order: a "begin" with a field name opens a field, "separate" starts its result,
    // "end" closes it.
    enum { Fuera, Instruccion, Resultado } estado = Fuera;
    // For example, a begin named "Folio", its instruction, a separate, the text "12", a break, the
    // text "A" and an end give the name "Folio" with the result "12\nA".
    for (const pugi::xpath_node &n : doc.select_nodes("//w:r")) {
        const pugi::xml_node run = n.node();
        const pugi::xml_node caracter = run.child("w:fldChar");
        const std::string tipo = caracter.attribute("w:fldCharType").value();
        if (tipo == "begin") {
            campos.push_back(
                {QString::fromUtf8(caracter.child("w:ffData").child("w:name").attribute("w:val").value()), {}});
            estado = Instruccion;
        } else if (tipo == "separate") {
            estado = Resultado;
        } else if (tipo == "end") {
            estado = Fuera;
        } else if (estado == Resultado) {
            // Taken child by child, so that texts and breaks keep their order within the run.
            for (const pugi::xml_node hijo : run.children()) {
                if (std::string(hijo.name()) == "w:t")
                    campos.back().resultado += QString::fromUtf8(hijo.text().get());
                else if (std::string(hijo.name()) == "w:br")
                    campos.back().resultado += QLatin1Char('\n');
            }
        }
    }
    return campos;
}

QString textoDocx(const QString &ruta)
{
    int error = 0;
    zip_t *archivo = zip_open(ruta.toLocal8Bit().constData(), ZIP_RDONLY, &error);
    if (!archivo) {
        ADD_FAILURE() << "not a zip file: " << ruta.toStdString();
        return {};
    }
    const std::string texto = entrada(archivo, "word/document.xml");
    zip_close(archivo);
    pugi::xml_document doc;
    if (!doc.load_string(texto.c_str(), pugi::parse_default | pugi::parse_ws_pcdata)) {
        ADD_FAILURE() << "no document in " << ruta.toStdString();
        return {};
    }
    QStringList parrafos;
    for (const pugi::xpath_node &p : doc.select_nodes("//w:p")) {
        QString linea;
        // Visits everything below the paragraph, not just its direct runs, so text inside a
        // hyperlink is found. Field codes stay out because they are in w:instrText, not w:t.
        struct Lector : pugi::xml_tree_walker {
            QString *linea;
            bool for_each(pugi::xml_node &n) override
            {
                if (std::string(n.name()) == "w:t")
                    *linea += QString::fromUtf8(n.text().get());
                else if (std::string(n.name()) == "w:br")
                    *linea += QLatin1Char('\n');
                // Goes on with the walk; false would end it at this node.
                return true;
            }
        } lector;
        lector.linea = &linea;
        p.node().traverse(lector);
        parrafos << linea;
    }
    return parrafos.join(QLatin1Char('\n'));
}
