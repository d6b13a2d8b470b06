<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Licensed under</source>
        <translation>Sous licence</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Noyau</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliothèques</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Graphismes</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Traductions</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>version {APP_VERSION}</translation>
    </message>
    <message>
        <source>This program is licensed under the &lt;a href=&quot;{LICENSE_URL}&quot;&gt;license&lt;/a&gt;.</source>
        <translation>Ce programme est distribué sous la &lt;a href=&quot;{LICENSE_URL}&quot;&gt;licence&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Its source code is available &lt;a href=&quot;{SOURCE_URL}&quot;&gt;here&lt;/a&gt;.</source>
        <translation>Son code source est disponible &lt;a href=&quot;{SOURCE_URL}&quot;&gt;ici&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Please send suggestions and bug reports to the &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.</source>
        <translation>Veuillez envoyer vos suggestions et rapports de bogue au &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;gestionnaire de bogues&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>Ce logiciel a été conçu avec :</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>+5s</source>
        <translation>+5 s</translation>
    </message>
    <message>
        <source>+15s</source>
        <translation>+15 s</translation>
    </message>
    <message>
        <source>+30s</source>
        <translation>+30 s</translation>
    </message>
    <message>
        <source>-5s</source>
        <translation>-5 s</translation>
    </message>
    <message>
        <source>-15s</source>
        <translation>-15 s</translation>
    </message>
    <message>
        <source>-30s</source>
        <translation>-30 s</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>Passer en mode vidéo unique</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>Quitter le mode vidéo unique</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>Vidéo précédente</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>Vidéo suivante</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>Lire le fichier précédent</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>Lire le fichier suivant</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Code temporel</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Random Loop</source>
        <translation>Boucle aléatoire</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>Définir le début de la boucle</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>Définir la fin de la boucle</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>Réinitialiser la boucle</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>Répéter le fichier</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>Répéter le dossier</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>Répéter le dossier (aléatoire)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Plus rapide</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>Proportions : ajuster</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>Proportions : étirer</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>Proportions : aucune</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Rotation de 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Rotation de 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Rotation de 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transposer</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Anti-transposer</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Aucune transformation</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>Synchroniser par pourcentage</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>Synchroniser par code temporel</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>Qualité du flux</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>Piste vidéo</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Rechargement automatique</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Lecture / Pause</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Enregistrer l&apos;instantané</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Supprimer l&apos;instantané</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>Charger l&apos;instantané</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mélanger</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>Mélanger au chargement</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Lignes d&apos;abord</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Colonnes d&apos;abord</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>Ajuster les cellules</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>Taille : %v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>Désactiver la pause au clic</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>Désactiver le déplacement à la molette</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>Ajouter des URL</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>Ouvrir une liste de lecture</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>Listes de lecture récentes</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Enregistrer la liste de lecture</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>Fermer la liste de lecture</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[TOUTES]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation>Synchronisation de la position</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>Synchroniser les autres</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>Paramètres de la liste de lecture</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Instantanés</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Mode audio</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation>Désactiver la vidéo</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>Désactiver l&apos;audio</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Subtitle Track</source>
        <translation>Piste de sous-titres</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Désactiver les sous-titres</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>Lecture synchronisée</translation>
    </message>
    <message>
        <source>Offset +1 Frame</source>
        <translation>Décalage +1 image</translation>
    </message>
    <message>
        <source>Offset -1 Frame</source>
        <translation>Décalage -1 image</translation>
    </message>
    <message>
        <source>Offset +100 ms</source>
        <translation>Décalage +100 ms</translation>
    </message>
    <message>
        <source>Offset -100 ms</source>
        <translation>Décalage -100 ms</translation>
    </message>
    <message>
        <source>Set Offset</source>
        <translation>Définir le décalage</translation>
    </message>
    <message>
        <source>Align here</source>
        <translation>Aligner ici</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>Toutes les cellules</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>Cellule sous le pointeur</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>Cellule du mode unique ou choisie</translation>
    </message>
    <message>
        <source>Sound From Here</source>
        <translation>Son d&apos;ici</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>Le son suit</translation>
    </message>
</context>
<context>
    <name>Audio Mode</name>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>Stéréo inversée</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation>Dolby Surround</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Casque</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
</context>
<context>
    <name>Audio Volume</name>
    <message>
        <source>Increase Volume</source>
        <translation>Augmenter le volume</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>Diminuer le volume</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Rétablir le son</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minute(s)</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>Dialog - Add Files</name>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>Fichiers multimédias</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>File formats</comment>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>Dialog - Add URLs</name>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>Schémas d&apos;URL pris en charge : {SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>Sites pris en charge : {SERVICES}</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>Ajouter des URL</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>Saisir le code temporel</translation>
    </message>
    <message>
        <source>Position (hh:mm:ss):</source>
        <translation>Position (hh:mm:ss) :</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>Ouvrir une liste de lecture</translation>
    </message>
    <message>
        <source>Tessamorph Playlists</source>
        <comment>File format</comment>
        <translation>Listes de lecture Tessamorph</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Liste de lecture</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>Voulez-vous enregistrer la liste de lecture ?</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Liste de lecture</translation>
    </message>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>Voulez-vous remplacer {FILE_NAME} ?</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>Renommer la vidéo</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>Enregistrer la liste de lecture</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>Définir le délai de rechargement automatique</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>Définir la taille de la grille</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Offset to the shared clock (ms)</source>
        <translation>Décalage par rapport à l&apos;horloge commune (ms)</translation>
    </message>
</context>
<context>
    <name>Dialog - Settings apply restart</name>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Restart is required for the new settings to take effect.</source>
        <translation>Un redémarrage est nécessaire pour appliquer les nouveaux paramètres.</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>VLC player is required!</source>
        <translation>Le lecteur VLC est requis !</translation>
    </message>
    <message>
        <source>Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.</source>
        <translation>Veuillez consulter le &lt;a href=&quot;{VLC_URL}&quot;&gt;site officiel de VLC&lt;/a&gt; pour savoir comment l&apos;installer.</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>Aucune URL valide trouvée !</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>Aucune URL ni aucun fichier valide trouvé !</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>Aucun fichier ni aucune URL pris en charge !</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Fichier introuvable !</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>Format de liste de lecture non valide !</translation>
    </message>
    <message>
        <source>Cannot read the playlist file!</source>
        <translation>Impossible de lire le fichier de liste de lecture !</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>Liste de lecture vide ou non valide !</translation>
    </message>
    <message>
        <source>Cannot save the playlist file!</source>
        <translation>Impossible d&apos;enregistrer le fichier de liste de lecture !</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>Le fichier journal n&apos;existe pas !</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>aucun fichier ni dossier de ce nom</translation>
    </message>
    <message>
        <source>not a kind of file the player opens</source>
        <translation>pas un type de fichier que le lecteur ouvre</translation>
    </message>
    <message>
        <source>a folder without media files</source>
        <translation>un dossier sans fichiers multimédias</translation>
    </message>
    <message>
        <source>not a URL the player opens</source>
        <translation>pas une URL que le lecteur ouvre</translation>
    </message>
    <message>
        <source>neither a file nor a folder</source>
        <translation>ni un fichier ni un dossier</translation>
    </message>
    <message>
        <source>its name holds a line break</source>
        <translation>son nom contient un saut de ligne</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Non ajoutés :</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critique</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Exception non gérée</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Le programme s&apos;est arrêté à cause d&apos;une exception non gérée !&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pensez à envoyer un rapport de bogue au &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;gestionnaire de bogues&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>Grid Size</name>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation>Glissez-déposez ici des fichiers multimédias ou des URL</translation>
    </message>
</context>
<context>
    <name>Play In Step</name>
    <message>
        <source>Offset: {OFFSET}</source>
        <translation>Décalage : {OFFSET}</translation>
    </message>
    <message>
        <source>Offset: {OFFSET}, error: {ERROR}</source>
        <translation>Décalage : {OFFSET}, écart : {ERROR}</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Direct</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Type de motif</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>Résolveur</translation>
    </message>
    <message>
        <source>Invalid regular expression %1: %2</source>
        <translation>Expression régulière non valide %1 : %2</translation>
    </message>
    <message>
        <source>Wildcard Host</source>
        <translation>Joker d&apos;hôte</translation>
    </message>
    <message>
        <source>Wildcard URL</source>
        <translation>Joker d&apos;URL</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Lignes d&apos;abord</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Colonnes d&apos;abord</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Étirer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Rotation de 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Rotation de 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Rotation de 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transposer</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Anti-transposer</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Aucune transformation</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>Fichier unique</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>Dossier (aléatoire)</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Hardware SP</source>
        <translation>Matériel SP</translation>
    </message>
    <message>
        <source>Dummy</source>
        <translation>Factice</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Code temporel</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Plus basse</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>Meilleure (audio uniquement)</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>Plus basse (audio uniquement)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Liste de lecture</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Journalisation</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>Ouvrir le fichier journal</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>Mettre en pause les vidéos en arrière-plan en mode vidéo unique</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>Mettre en pause les vidéos lorsque la fenêtre est réduite</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>Désactiver l&apos;économiseur d&apos;écran pendant la lecture</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>N&apos;autoriser qu&apos;une seule instance</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>Afficher la bordure de superposition sur la vidéo active</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>Activer la liste des éléments récents, taille maximale</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>(éléments)</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>Délais</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>Délai d&apos;initialisation de la vidéo</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>Masquer la superposition après un délai</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>Masquer la souris après un délai</translation>
    </message>
    <message>
        <source>Your language is missing or its translation could be better? Help translate {APP}: {LINK}</source>
        <translation>Votre langue est absente ou sa traduction pourrait être meilleure ? Aidez à traduire {APP} : {LINK}</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>Enregistrer la position et la taille de la fenêtre</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>Enregistrer la position de lecture des vidéos</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>Enregistrer l&apos;état lecture / pause des vidéos</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>Avertir en cas de modifications non enregistrées</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>Désactiver la pause par clic gauche</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>Désactiver le déplacement avec la molette de la souris</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>Mode de synchronisation de la position</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation>Mode de grille</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Taille de la grille</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>Ajuster les cellules de la grille</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>Mélanger au chargement</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>Mode de proportions</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>Mode de répétition</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Mode audio</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>Démarrer à une position aléatoire</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>Vidéos en flux</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>Qualité du flux</translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation>Délai de rechargement automatique</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>Use {0} for HLS streams when possible</source>
        <translation>Utiliser {0} pour les flux HLS si possible</translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation>Résolveur d&apos;URL prioritaire</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>Motifs de priorité des résolveurs</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>Syntaxe des jokers</translation>
    </message>
    <message>
        <source>&lt;b&gt;*&lt;/b&gt; matches zero or more characters, &lt;b&gt;?&lt;/b&gt; matches exactly one character.&lt;br&gt;Host wildcards only: &lt;b&gt;*.&lt;/b&gt;domain matches the domain and its subdomains, &lt;b&gt;**.&lt;/b&gt;domain matches its subdomains only.</source>
        <translation>&lt;b&gt;*&lt;/b&gt; correspond à zéro caractère ou plus, &lt;b&gt;?&lt;/b&gt; correspond à exactement un caractère.&lt;br&gt;Jokers d&apos;hôte uniquement : &lt;b&gt;*.&lt;/b&gt;domaine correspond au domaine et à ses sous-domaines, &lt;b&gt;**.&lt;/b&gt;domaine correspond uniquement à ses sous-domaines.</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>Limiter la taille du fichier journal</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>Taille du fichier journal</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>Fichiers journaux à conserver</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>Niveaux de journalisation</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Niveau de journalisation</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>Niveau de journalisation (VLC)</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>Décodeur vidéo</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>Vidéos par processus</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>Options de VLC</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>référence</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Expérimental</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>Superposition opaque (corrige l&apos;écran noir)</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>Simuler l&apos;invisibilité de la superposition (corrige la superposition au-dessus des autres fenêtres)</translation>
    </message>
    <message>
        <source>Patterns marked as invalid regular expressions will not be saved. Save the other settings anyway?</source>
        <translation>Les motifs signalés comme expressions régulières non valides ne seront pas enregistrés. Enregistrer quand même les autres paramètres ?</translation>
    </message>
    <message>
        <source>Videos open at most</source>
        <translation>Vidéos ouvertes au maximum</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>(vidéos)</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>Lecture synchronisée</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>Toutes les cellules</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>Cellule sous le pointeur</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>Cellule du mode unique ou choisie</translation>
    </message>
    <message>
        <source>Play in step: a loading cell holds the others</source>
        <translation>En synchronisation : une cellule en chargement retient les autres</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>Le son suit</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>Joker d&apos;hôte</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>Joker d&apos;URL</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>Expression régulière d&apos;URL</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <source>Snapshot {ID} saved</source>
        <translation>Instantané {ID} enregistré</translation>
    </message>
    <message>
        <source>Left out of snapshot {ID}</source>
        <translation>Non inclus dans l’instantané {ID}</translation>
    </message>
    <message>
        <source>Snapshot {ID} loaded</source>
        <translation>Instantané {ID} chargé</translation>
    </message>
    <message>
        <source>Not restored from snapshot {ID}</source>
        <translation>Non restauré depuis l’instantané {ID}</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Stream is offline</source>
        <translation>Le flux est hors ligne</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>Impossible de résoudre l&apos;URL</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>Impossible de charger le média</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>Délai de mise en mémoire tampon dépassé</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>Délai dépassé lors de l&apos;extraction de la piste média</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>Délai dépassé lors de l&apos;application de l&apos;état initial</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>La vidéo n&apos;a pas pu s&apos;initialiser en pause</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>La vidéo s&apos;est arrêtée avant l&apos;initialisation</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>Le direct est terminé</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>La vidéo s&apos;est arrêtée de manière inattendue</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>Erreur du lecteur</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>Délai d&apos;analyse du média dépassé</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>Échec de l&apos;analyse du média</translation>
    </message>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>Le processus du lecteur s&apos;est arrêté de manière inattendue</translation>
    </message>
    <message>
        <source>Memory not allocated</source>
        <translation>Mémoire non allouée</translation>
    </message>
    <message>
        <source>Stream proxy is not available</source>
        <translation>Le proxy de flux n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>HTTP {STATUS}: {REASON}</source>
        <translation>HTTP {STATUS} : {REASON}</translation>
    </message>
    <message>
        <source>Unsupported stream encryption</source>
        <translation>Chiffrement du flux non pris en charge</translation>
    </message>
    <message>
        <source>{ERROR}: {NAME}</source>
        <translation>{ERROR} : {NAME}</translation>
    </message>
    <message>
        <source>No new picture</source>
        <translation>Aucune nouvelle image</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Picking URL resolvers</source>
        <translation>Choix des résolveurs d&apos;URL</translation>
    </message>
    <message>
        <source>Playing URL directly</source>
        <translation>Lecture directe de l&apos;URL</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>Résolution de l&apos;URL via {RESOLVER_NAME}</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>Analyse du média</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Mise en mémoire tampon</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>Préparation de la sortie vidéo</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>Reconnecting in %1 s</source>
        <translation>Reconnexion dans %1 s</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>Cannot load snapshot, it was saved for other videos</source>
        <translation>Impossible de charger l&apos;instantané : il a été enregistré pour d&apos;autres vidéos</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>Impossible de désactiver à la fois la piste vidéo et la piste audio</translation>
    </message>
    <message>
        <source>The grid opens at most {MAX} videos at once: {COUNT} were left out. A playlist saved now keeps them all.</source>
        <translation>La grille ouvre au plus {MAX} vidéos à la fois : {COUNT} ont été laissées de côté. Une liste de lecture enregistrée maintenant les garde toutes.</translation>
    </message>
    <message>
        <source>This display can show {COUNT} videos on native windows; the others play on the software back-end.</source>
        <translation>Cet écran peut afficher {COUNT} vidéos dans des fenêtres natives ; les autres sont lues par le moteur logiciel.</translation>
    </message>
    <message>
        <source>The hardware back-ends draw into X11 windows, which this display does not offer (start the program under X11 or XWayland). The videos play on the software back-end.</source>
        <translation>Les moteurs matériels dessinent dans des fenêtres X11, que cet affichage n&apos;offre pas (lancez le programme sous X11 ou XWayland). Les vidéos sont lues avec le moteur logiciel.</translation>
    </message>
</context>
</TS>
