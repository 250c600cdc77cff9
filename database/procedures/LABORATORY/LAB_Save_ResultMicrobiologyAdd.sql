-- params: @RequestNum varchar(20), @RowKey varchar(30), @AntibioticCode varchar(20), @Description varchar(200), @GridNo varchar(1), @GroupLetter varchar(1)
-- An antibiotic added by hand to one group grid of a request.
INSERT INTO tbLABResultMicrobiologyAdd (RequestNum, RowKey, AntibioticCode, Description, GridNo, GroupLetter)
VALUES (@RequestNum, @RowKey, @AntibioticCode, @Description, @GridNo, @GroupLetter)
ON CONFLICT (RequestNum, RowKey) DO UPDATE SET
    AntibioticCode = excluded.AntibioticCode, Description = excluded.Description,
    GridNo = excluded.GridNo, GroupLetter = excluded.GroupLetter;
