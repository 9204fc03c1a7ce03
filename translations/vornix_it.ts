<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Dialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unexpected error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay must be from 0 to 4294967 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of %2 is not a spin: &apos;%3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a spin: type 0 to 36, or 00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wheel of that spin has no %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File I/O error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A wheel string holds at most 38 pockets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a pocket: use 0 to 37, or 00 for double zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 This copy of Vornix runs without autosave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another copy of Vornix keeps its record in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: the lock file %2 cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last record in %1 cannot be moved aside: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record in %1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 cannot be written: %2. Autosave has stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 cannot be opened: %2. Autosave has stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is not a Vornix journal and cannot be moved aside, so it is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 was written by a newer version of Vornix and cannot be moved aside, so it is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 ends in a change that was not completely written and cannot be moved aside, so it is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is damaged and cannot be moved aside, so it is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is not a Vornix journal. It was kept as %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 was written by a newer version of Vornix. It was kept as %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 ends in a change that was not completely written. It was kept as %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is damaged. It was kept as %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record starts empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its sound part was restored: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 spin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 spins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spin %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removal of spin %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>correction of %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split 0 / 00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five numbers 0-00-1-2-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Street %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom row (2 to 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle row (2 to 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top row (2 to 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st dozen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd dozen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd dozen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low (1-18)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High (19-36)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sector %1 of %2:%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sector %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins on: no number of this wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins on: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miss %1, Max. Miss %2, Count %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bet cannot win on the wheel in force.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected gap between wins: %1 spins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count %1 against %2 expected (95% band %3 to %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance of the current miss: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance of the longest miss: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unusual: below the %1 level. Each spin is independent: a long miss does not make a win more likely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No bias test on this wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too few spins for the bias test: %1 spins, %2 needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sign of bias (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible bias (%1): %2 never came, %3 expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible bias (%1): %2 came once, %3 expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible bias (%1): %2 came %3 times, %4 expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sector %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neighbours of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sectors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove spin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Correct spin...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Two Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Max. Miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roulette wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Highlight unusual misses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;5%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.&amp;1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore the record at start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 to 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - 18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19-36</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Sectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Sectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Sectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spin limit reached: save the spins, then Clear all to go on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32767 spins, the most that can be counted: further spins change nothing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornix::ui::AboutDialog</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vornix V %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornix::ui::DelayDialog</name>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornix::ui::FileCommands</name>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VNS files (*.vns)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VNS files (*.VNS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornix::ui::HelpWindow</name>
    <message>
        <source>Vornix Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornix::ui::MainWindow</name>
    <message>
        <source>Correct spin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The right number for %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored 1 spin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored %1 spins</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornix::ui::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spins:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All spins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 37</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;PNG...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By &amp;wheel position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By &amp;number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count of each pocket (red: outside the 95% band)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95% band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Furthest from expectation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test for the numbers and for each sector cut:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>df</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p-value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bias test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaps between wins of single numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometric expectation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spins from one win to the next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance of miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance of max. miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Named bets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 spin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 spins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (fewer than %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>χ² = %1, df = %2, %3 (%4 spins counted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No number has come twice yet, so there is no gap to show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gaps, on average %2 spins (%3 expected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornix::ui::WheelDialog</name>
    <message>
        <source>American</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>European</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roulette wheel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
