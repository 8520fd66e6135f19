#include "product/InterfaceTable.h"

const InterfaceTable& modIntLangA() {
    static const InterfaceTable table{
        .strOwnLangName = QStringLiteral("Français"),
        .iOwnLangNameWidth = 51,
        .iSearchButtonWidth = 73,
        .strSearchButton = QStringLiteral("Rechercher"),
        .strSearchInGroup = QStringLiteral("Rechercher dans"),
        .strSearchOptionsGroup = QStringLiteral("Options de recherche"),
        .strNotesInfo = QStringLiteral("Informations supplémentaires"),
        .strNotesDefinitions = QStringLiteral("Définition et exemples"),
        .strWholeWordsOnly = QStringLiteral("Mots entiers uniquement"),
        .strCaseSensitive = QStringLiteral("Respecter la casse"),
        .strIgnoreAccents = QStringLiteral("Ignorer les accents"),
        .strCopy = QStringLiteral("Copier"),
        .strCopyTerm = QStringLiteral("Copier le terme"),
        .strCopyTranslation = QStringLiteral("Copier la traduction"),
        .strMinLengthPrefix = QStringLiteral("Le texte à rechercher doit comporter au moins "),
        .strMinLengthSuffix = QStringLiteral(" caractères."),
        .strMatchesWord = QStringLiteral("correspondances"),
        .strMatchWord = QStringLiteral("correspondance"),
        .strInterfaceGroup = QStringLiteral("Interface"),
        .strTermsOfUse1 = QStringLiteral(
            "CONDITIONS D'UTILISATION\r\n\r\nCe programme est gratuit. Vous pouvez l'utiliser, le "
            "copier, le distribuer librement et sans frais, à des fins individuelles ou "
            "professionnelles, à condition de ne pas le modifier ni le revendre. "),
        .strTermsOfUse2 = QStringLiteral(
            "Toute copie doit comprendre le programme complet et sans modification, avec le présent "
            "texte. Le contenu du glossaire reste la propriété de ses auteurs et ne peut être extrait "
            "pour un tout autre usage."),
        .strWarranty1 = QStringLiteral(
            "ABSENCE DE GARANTIE\r\n\r\nCe programme est proposé tel quel, sans garantie d'aucune "
            "sorte, expresse ou implicite, y compris pour l'exactitude et l'exhaustivité des termes "
            "qu'il contient. "),
        .strWarranty2 = QStringLiteral(
            "Les auteurs ne pourront en aucun cas être tenus responsables des dommages, directs ou "
            "indirects, résultant de l'utilisation ou de l'impossibilité d'utiliser ce programme."),
        .strTooManyPrefix = QStringLiteral("Trop de correspondances. Seules les premières "),
        .strTooManySuffix = QStringLiteral(" seront affichées."),
        .strNoMatchFor = QStringLiteral("Aucune correspondance pour"),
        .strNearTermsPrefix = QStringLiteral(" ; "),
        .strNearTermWord = QStringLiteral("terme proche"),
        .strNearTermsWord = QStringLiteral("termes proches"),
        .strOnTop = QStringLiteral("Toujours visible"),
        .strSelectAll = QStringLiteral("Sélectionner tout"),
        .strAbout = QStringLiteral("À propos de…"),
        .strClose = QStringLiteral("Fermer"),
        .strDevByFreeware = QStringLiteral("Logiciel gratuit par :"),
        .strDevBy = QStringLiteral("Développé par :"),
        .strAccResultsPane = QStringLiteral("Résultats"),
        .strAccResultsList = QStringLiteral("Liste des termes"),
        .strAccResultsListDesc = QStringLiteral("Chaque ligne donne un terme et sa traduction"),
        .strAccListScroll = QStringLiteral("Défilement de la liste"),
        .strAccSearchPane = QStringLiteral("Zone de recherche"),
        .strAccSearchBox = QStringLiteral("Texte à rechercher"),
        .strAccSearchBoxDesc =
            QStringLiteral("La liste suit la saisie ; Entrée lance la recherche dans tout le glossaire"),
        .strAccSearchButtonDesc = QStringLiteral("Cherche le texte dans tout le glossaire"),
        .strAccDisplayOrderDesc = QStringLiteral("Ordre d'affichage de la liste"),
        .strAccResultsCountDesc = QStringLiteral("Nombre de correspondances de la dernière recherche"),
        .strAccProgress = QStringLiteral("Avancement de la recherche"),
        .strAccOptionsPane = QStringLiteral("Options"),
        .strAccSearchInLangDesc = QStringLiteral("Chercher parmi les termes de cette langue"),
        .strAccInterfaceLangDesc = QStringLiteral("Langue de l'interface"),
        .strAccOnTopDesc = QStringLiteral("Garde la fenêtre au-dessus des autres"),
        .strAccOnTopUnavailableDesc = QStringLiteral(
            "Indisponible : sous Wayland, une fenêtre ne peut pas se garder au-dessus des autres"),
        .strAccNotesScroll = QStringLiteral("Défilement des notes"),
        .strAccAboutPanel = QStringLiteral("À propos du programme"),
        .strAccAboutPanelDesc = QStringLiteral("Cliquez ou appuyez sur Échap pour fermer"),
        .strAccInfoPictureDesc = QStringLiteral("Ouvre ou ferme le panneau À propos"),
        .strAccProductPicture = QStringLiteral("Icône du glossaire"),
        .strAccMakerPicture = QStringLiteral("Site web de l'auteur"),
        .strAccLegalText = QStringLiteral("Mentions légales"),
        .strAccLegalScroll = QStringLiteral("Défilement des mentions légales"),
        .strAccResultsMenu = QStringLiteral("Menu de la liste"),
        .strAccNotesMenu = QStringLiteral("Menu des notes"),
        .strAccSystemMenu = QStringLiteral("Menu de la fenêtre"),
        .strAccLangRetickedPrefix = QString(),
        .strAccLangRetickedSuffix = QStringLiteral(" coché de nouveau : une langue au moins est cherchée"),
        .strAccCopied = QStringLiteral("Copié"),
        .strToolkitLanguage = QStringLiteral("fr"),
    };
    return table;
}

const InterfaceTable& modIntLangB() {
    static const InterfaceTable table{
        .strOwnLangName = QStringLiteral("Italiano"),
        .iOwnLangNameWidth = 47,
        .iSearchButtonWidth = 73,
        .strSearchButton = QStringLiteral("Cercare"),
        .strSearchInGroup = QStringLiteral("Cercare in"),
        .strSearchOptionsGroup = QStringLiteral("Opzioni di ricerca"),
        .strNotesInfo = QStringLiteral("Informazioni supplementari"),
        .strNotesDefinitions = QStringLiteral("Definizioni e esempi"),
        .strWholeWordsOnly = QStringLiteral("Solo parole intere"),
        .strCaseSensitive = QStringLiteral("Rispettare le mai./min."),
        .strIgnoreAccents = QStringLiteral("Ignorare gli accenti"),
        .strCopy = QStringLiteral("Copiare"),
        .strCopyTerm = QStringLiteral("Copiare il termine"),
        .strCopyTranslation = QStringLiteral("Copiare la traduzione"),
        .strMinLengthPrefix = QStringLiteral("Il testo di ricerca minimo è "),
        .strMinLengthSuffix = QStringLiteral(" caratteri."),
        .strMatchesWord = QStringLiteral("concordanze"),
        .strMatchWord = QStringLiteral("concordanza"),
        .strInterfaceGroup = QStringLiteral("Interfaccia"),
        .strTermsOfUse1 = QStringLiteral(
            "CONDIZIONI D'USO\r\n\r\nQuesto programma è gratuito. Potete usarlo, copiarlo e "
            "distribuirlo liberamente e senza costi, per uso personale o professionale, purché non "
            "venga modificato né venduto. "),
        .strTermsOfUse2 = QStringLiteral(
            "Ogni copia deve comprendere il programma completo e privo di modifiche, unitamente al "
            "presente testo. Il contenuto del glossario resta di proprietà dei suoi autori e non può "
            "essere estratto per altri scopi."),
        .strWarranty1 = QStringLiteral(
            "ESCLUSIONE DI GARANZIA\r\n\r\nQuesto programma è fornito così com'è, senza garanzie di "
            "alcun genere, esplicite o implicite, anche riguardo alla correttezza dei termini "
            "contenuti. "),
        .strWarranty2 = QStringLiteral(
            "Gli autori non potranno in alcun caso essere ritenuti responsabili di danni, diretti o "
            "indiretti, derivanti dall'uso o dall'impossibilità di usare questo programma."),
        .strTooManyPrefix = QStringLiteral("Troppe concordanze. Solo le prime "),
        .strTooManySuffix = QStringLiteral(" saranno mostrate."),
        .strNoMatchFor = QStringLiteral("Nessuna concordanza per"),
        .strNearTermsPrefix = QStringLiteral("; "),
        .strNearTermWord = QStringLiteral("termine simile"),
        .strNearTermsWord = QStringLiteral("termini simili"),
        .strOnTop = QStringLiteral("Sempre visibile"),
        .strSelectAll = QStringLiteral("Selezionare tutto"),
        .strAbout = QStringLiteral("A proposito di..."),
        .strClose = QStringLiteral("Chiudere"),
        .strDevByFreeware = QStringLiteral("Software gratuito da:"),
        .strDevBy = QStringLiteral("Sviluppato da:"),
        .strAccResultsPane = QStringLiteral("Risultati"),
        .strAccResultsList = QStringLiteral("Elenco dei termini"),
        .strAccResultsListDesc = QStringLiteral("Ogni riga riporta un termine e la sua traduzione"),
        .strAccListScroll = QStringLiteral("Scorrimento dell'elenco"),
        .strAccSearchPane = QStringLiteral("Area di ricerca"),
        .strAccSearchBox = QStringLiteral("Testo da cercare"),
        .strAccSearchBoxDesc =
            QStringLiteral("L'elenco segue la digitazione; Invio avvia la ricerca in tutto il glossario"),
        .strAccSearchButtonDesc = QStringLiteral("Cerca il testo in tutto il glossario"),
        .strAccDisplayOrderDesc = QStringLiteral("Ordine di visualizzazione dell'elenco"),
        .strAccResultsCountDesc = QStringLiteral("Numero di concordanze dell'ultima ricerca"),
        .strAccProgress = QStringLiteral("Avanzamento della ricerca"),
        .strAccOptionsPane = QStringLiteral("Opzioni"),
        .strAccSearchInLangDesc = QStringLiteral("Cercare tra i termini di questa lingua"),
        .strAccInterfaceLangDesc = QStringLiteral("Lingua dell'interfaccia"),
        .strAccOnTopDesc = QStringLiteral("Mantiene la finestra sopra le altre"),
        .strAccOnTopUnavailableDesc =
            QStringLiteral("Non disponibile: con Wayland una finestra non può restare sopra le altre"),
        .strAccNotesScroll = QStringLiteral("Scorrimento delle note"),
        .strAccAboutPanel = QStringLiteral("Informazioni sul programma"),
        .strAccAboutPanelDesc = QStringLiteral("Fare clic o premere Esc per chiudere"),
        .strAccInfoPictureDesc = QStringLiteral("Apre o chiude il pannello delle informazioni"),
        .strAccProductPicture = QStringLiteral("Icona del glossario"),
        .strAccMakerPicture = QStringLiteral("Sito web dell'autore"),
        .strAccLegalText = QStringLiteral("Note legali"),
        .strAccLegalScroll = QStringLiteral("Scorrimento delle note legali"),
        .strAccResultsMenu = QStringLiteral("Menu dell'elenco"),
        .strAccNotesMenu = QStringLiteral("Menu delle note"),
        .strAccSystemMenu = QStringLiteral("Menu della finestra"),
        .strAccLangRetickedPrefix = QString(),
        .strAccLangRetickedSuffix = QStringLiteral(" di nuovo spuntato: almeno una lingua viene cercata"),
        .strAccCopied = QStringLiteral("Copiato"),
        .strToolkitLanguage = QStringLiteral("it"),
    };
    return table;
}
